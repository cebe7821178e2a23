"""Makes a data folder holding a saved game for one hero, as a player would have it when
reaching a mission: the hero bought and active at a level, its skills at given ranks, and a
few health potions in the inventory. The save files are written through the game's own
emberdeep-save tool (encode), so their cipher is the build's."""
import json
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from emberdeep_tools.enums import enumeration, kinds  # noqa: E402

HEROES = kinds("HeroType")
HERO_TYPE = enumeration("HeroType")
ITEM_TYPE = enumeration("ItemType")
LANGUAGE = enumeration("Type", header="Language.h")
LICENSE_TYPE = enumeration("LicenseType")
EQUIPMENT_SLOTS = 10  # Hero::EquipmentSlots


def encode(tool, record, out):
    plain = out.with_suffix(".plain")
    plain.write_text(json.dumps(record))
    text = subprocess.run([str(tool), "encode", str(plain)], check=True, capture_output=True).stdout
    out.write_bytes(text)
    plain.unlink()


def write_save(folder, tool, hero, level, skills, potions=3, mission=0, equipment=()):
    """`skills`: the three ranks (-1 not learnt, 0 to 2); `equipment`: up to ten item type
    numbers the hero wears."""
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    none = ITEM_TYPE["None"]
    heroes = []
    for name in HEROES:
        mine = name == hero
        heroes.append({"HeroType": HERO_TYPE[name], "SkillLevels": list(skills) if mine else [0, 0, -1], "Bought": mine,
                       "Level": level if mine else 1, "Experience": 0.0,
                       "Equipment": (list(equipment) + [none] * EQUIPMENT_SLOTS)[:EQUIPMENT_SLOTS] if mine
                       else [none] * EQUIPMENT_SLOTS})
    encode(tool, {"HeroesList": heroes}, folder / "Heroes.json")
    encode(tool, {"ActiveHero": HERO_TYPE[hero]}, folder / "Team.json")
    encode(tool, {"Gold": 0, "Diamonds": 0, "FarmingProcess": 0, "Farming": 0, "AlchemyProcess": 0, "Alchemy": 0,
                  "CraftingProcess": 0, "Crafting": 0, "Mission": mission, "License": [LICENSE_TYPE["PlagueHunter"]],
                  "AudioEnabled": False, "GoogleServicesEnabled": False, "LanguageType": LANGUAGE["EN"], "GoblinKills": 0,
                  "OrcKills": 0, "DeathKills": 0, "DragonKills": 0}, folder / "Player.json")
    items = [{"ID": 0, "ItemType": ITEM_TYPE["SmallHealthPotion"], "Count": potions}] if potions > 0 else []
    encode(tool, {"List": items}, folder / "Inventory.json")
