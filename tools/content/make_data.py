#!/usr/bin/env python3
"""Writes Emberdeep's authored data set: the item table, the recipe lists, the drop and hunting
lists and the missions, as the JSON files under content/Data/ that the content registry loads.

Everything is written here by name (items, enemies, slots, text keys); the numbers the files
store are read from the enumerations in the game's headers (ItemType.h, TranslateState.h, ...).
Run it after changing a table:

    python3 tools/content/make_data.py            # writes content/Data/...
    python3 tools/content/make_data.py --report   # prints the balance report as well
    python3 tools/content/make_data.py --check    # only tests that the committed files are current

Standard library and tools/emberdeep_tools only.
"""

import argparse
import json
import math
import sys
from collections import OrderedDict, defaultdict
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from emberdeep_tools import CONTENT, check_only, write_text  # noqa: E402
from emberdeep_tools.enums import enumeration, kinds  # noqa: E402

# ---------------------------------------------------------------------------------------------
# The game's enumerations, read from its headers (the data files store their numbers).
# ---------------------------------------------------------------------------------------------

ITEM_TYPE = enumeration("ItemType")
# Every text key; the keys from 308 on name goods that had no key of their own.
TEXT_KEY = enumeration("TranslateState")
SLOT_TYPE = enumeration("SlotType")
HERO_CLASS_USE_ITEM_GROUP_TYPE = enumeration("HeroClassUseItemGroupType")
ENEMY_TYPE = enumeration("EnemyType")
MAP_TYPE = enumeration("MapType")
LICENSE_TYPE = enumeration("LicenseType")
DIFFICULTY_TYPE = enumeration("DifficultyType")

GOODS = kinds("ItemType")

# ---------------------------------------------------------------------------------------------
# The item record, its fields in declaration order with the values a new record starts with.
# ---------------------------------------------------------------------------------------------

ITEM_FIELDS = OrderedDict([
    ("ReqLevel", 0), ("PriceGold", 1), ("PriceDiamonds", 0), ("ReqFarming", 0), ("ReqAlchemy", 0),
    ("ReqCrafting", 0), ("Type", "None"), ("HeroUseClassType", "None"), ("Name", "None"),
    ("TypeName", "None"), ("Use", "None"), ("Stackable", False), ("Usable", False),
    ("UsableInFightMode", False), ("Slot", "None"), ("CharacterParameters", False),
    ("VisibleInItemShop", False), ("VisibleInFarmShop", False), ("VisibleInAlchemyShop", False),
    ("VisibleInCraftShop", False), ("AttackPower", 0), ("MagicPower", 0), ("Strength", 0),
    ("Magic", 0), ("Vitality", 0), ("HitChance", 0), ("CritChance", 0), ("PhysicProtection", 0),
    ("FireProtection", 0), ("IceProtection", 0),
])
STAT_FIELDS = ["AttackPower", "MagicPower", "Strength", "Magic", "Vitality", "HitChance",
               "CritChance", "PhysicProtection", "FireProtection", "IceProtection"]

# Item kinds whose name key is spelt differently from the kind.
NAME_KEY_ALIASES = {
    "Mushroom": "Mushrooms",
    "OrcishSkin": "OrcSkin",
    "OrcishAmulet": "OrcAmulet",
    "FireElement": "ElementFire",
    "PowerRing": "RingOfStrength",  # "Ring of Power"
    "Falgrim4": "StoneRing",        # the warrior's first ring
    "Falgrim8": "LightArmor",       # the warrior's first breastplate
}

# ---------------------------------------------------------------------------------------------
# Farming: the seed trader's list, in shop order (first row fixed: pumpkin seeds, no requirement).
# Each seed grows the crop named like it without "Seeds". Prices in gold.
# ---------------------------------------------------------------------------------------------

#        crop          farming  seed  crop value
FARM = [
    ("Pumpkin",          0,      5,    12),
    ("Garlic",           3,      8,    18),
    ("HealPlant",        6,     11,    25),
    ("Carrot",          10,     14,    31),
    ("Cotton",          15,     18,    40),
    ("Corn",            20,     22,    48),
    ("Tomato",          26,     27,    58),
    ("Mushroom",        33,     33,    70),
    ("Ginseng",         41,     40,    84),
    ("BlackLical",      50,     48,   100),
    ("RavenHerb",       60,     58,   120),
    ("WolfBush",        72,     70,   145),
    ("DragonHerb",      88,     85,   175),
]
CRAFT_CROPS = {"Cotton"}  # crops that go to the anvil; every other crop goes to the cauldron
# Ingredients of the first potion that the item trader also sells, so that a player can brew it
# before growing heal plants (farming 6) or hunting for hearts.
FIRST_POTION_GOODS = {"HealPlant", "Heart"}

# ---------------------------------------------------------------------------------------------
# Monster parts and materials: the station they are used at, their value in gold, whether the
# item trader sells them. Where they come from is the drop list, the farm and the recipes below.
# ---------------------------------------------------------------------------------------------

#              kind              station    value  sold by the item trader
MATERIALS = [
    ("Flask",          "Alchemy",   15, True),
    ("Silver",         "Craft",     60, True),
    ("GemElements",    "Craft",    120, True),
    ("Gold",           "Craft",    180, True),
    ("GoblinFinger",   "Alchemy",    8, False),
    ("Meat",           "Alchemy",   10, False),
    ("Snail",          "Alchemy",   12, False),
    ("SpiderSlime",    "Alchemy",   12, False),
    ("PlagueTusk",     "Alchemy",   14, False),
    ("Larva",          "Alchemy",   14, False),
    ("Bowels",         "Alchemy",   15, False),
    ("SpiderEggs",     "Alchemy",   16, False),
    ("Eye",            "Alchemy",   18, False),
    ("Heart",          "Alchemy",   20, False),
    ("Brain",          "Alchemy",   24, False),
    ("DeathPaw",       "Alchemy",   40, False),
    ("OldVase",        "Alchemy",   45, False),
    ("Essence",        "Alchemy",   55, False),
    ("Stake",          "Craft",      8, False),
    ("Ribbon",         "Craft",     10, False),
    ("Torch",          "Craft",     10, False),
    ("BrokenSword",    "Craft",     12, False),
    ("Oil",            "Craft",     12, False),
    ("Candle",         "Craft",     14, False),
    ("OrcTooth",       "Craft",     16, False),
    ("Jaw",            "Craft",     18, False),
    ("OrcishSkin",     "Craft",     20, False),
    ("Skull",          "Craft",     22, False),
    ("PlagueWeapon",   "Craft",     35, False),
    ("Runestone",      "Craft",     45, False),
    ("PlagueWarShell", "Craft",     50, False),
    ("GreenCrystal",   "Craft",     60, False),
    ("RedCrystal",     "Craft",     70, False),
    ("OrcishAmulet",   "Craft",     70, False),
    ("ElementEarth",   "Craft",     90, False),
    ("FireElement",    "Craft",    110, False),
    ("ElementIce",     "Craft",    110, False),
    ("AirElement",     "Craft",    120, False),
    ("DemonHorn",      "Craft",    130, False),
    ("GoldPot",        "Craft",    600, False),
]

# The gold-to-diamond exchange token: the item trader sells it for gold and pays one diamond each.
DIAMOND_PRICE_GOLD = 150

# ---------------------------------------------------------------------------------------------
# Recipes. Each row: recipe item, the four ingredient units (a kind needed twice is listed twice),
# the result, the station level the recipe requires, its price in gold and diamonds. The rows are
# in shop order; requirements rise along each list. The lesson's recipe is the alchemist's
# seventh row.
# ---------------------------------------------------------------------------------------------

ALCHEMY = [
    ("PumpkinJuiceBook", ["Pumpkin", "Pumpkin", "Pumpkin", "Pumpkin"], "PumpkinJuice", 0, 60, 0),
    ("CarrotJuiceBook", ["Carrot", "Carrot", "Carrot", "Pumpkin"], "CarrotJuice", 0, 90, 0),
    ("SoupBook", ["Garlic", "Carrot", "Meat", "Meat"], "Soup", 0, 120, 0),
    ("SyrupBook", ["Corn", "Corn", "Corn", "HealPlant"], "Syrup", 0, 150, 0),
    ("TomatoJuiceBook", ["Tomato", "Tomato", "Tomato", "Garlic"], "TomatoJuice", 0, 180, 0),
    ("SmallManaPotionBook", ["Mushroom", "Mushroom", "Snail", "Flask"], "SmallManaPotion", 0, 200, 0),
    ("SmallHealthPotionBook", ["HealPlant", "HealPlant", "HealPlant", "Heart"], "SmallHealthPotion", 0, 100, 0),
    ("LargeHealthPotionBook", ["Heart", "Heart", "HealPlant", "Tomato"], "LargeHealthPotion", 8, 350, 0),
    ("LargeManaPotionBook", ["Mushroom", "Ginseng", "Brain", "Flask"], "LargeManaPotion", 14, 450, 0),
    ("PhysicProtectionPotionBook", ["Ginseng", "PlagueTusk", "Heart", "Flask"], "PhysicProtectionPotion", 20, 600, 0),
    ("PoisonPotionBook", ["SpiderSlime", "SpiderEggs", "Bowels", "BlackLical"], "PoisonPotion", 27, 750, 0),
    ("FireProtectionPotionBook", ["RavenHerb", "Eye", "DeathPaw", "Flask"], "FireProtectionPotion", 35, 950, 0),
    ("IceProtectionPotionBook", ["WolfBush", "Essence", "Larva", "Flask"], "IceProtectionPotion", 44, 1200, 0),
    ("MagicPotionBook", ["DragonHerb", "DragonHerb", "Essence", "OldVase"], "MagicPotion", 55, 1600, 1),
]

CRAFTING = [
    ("ForkBook", ["BrokenSword", "BrokenSword", "Stake", "Torch"], "Fork", 0, 80, 0),
    ("ArrowBook", ["Stake", "Stake", "Stake", "Ribbon"], "Arrow", 2, 100, 0),
    ("ClothBook", ["Cotton", "Cotton", "Cotton", "Ribbon"], "Cloth", 5, 150, 0),
    ("CraftLeatherBook", ["OrcishSkin", "OrcishSkin", "Oil", "Ribbon"], "CraftLeather", 8, 180, 0),
    ("LeatherBeltBook", ["CraftLeather", "Ribbon", "Ribbon", "Silver"], "LeatherBelt", 10, 250, 0),
    ("LeatherLegsBook", ["CraftLeather", "CraftLeather", "Cloth", "OrcTooth"], "LeatherLegs", 12, 320, 0),
    ("LeatherArmorBook", ["CraftLeather", "CraftLeather", "CraftLeather", "PlagueWarShell"], "LeatherArmor", 15, 420, 0),
    ("LeatherShouldersBook", ["CraftLeather", "CraftLeather", "OrcTooth", "Silver"], "LeatherShoulders", 18, 520, 0),
    ("MagicCapBook", ["Cloth", "Cloth", "Candle", "Runestone"], "MagicCap", 21, 600, 0),
    ("HeavyAxeBook", ["Fork", "Fork", "PlagueWeapon", "Silver"], "HeavyAxe", 24, 700, 0),
    ("MagicGlovesBook", ["Cloth", "Cloth", "Candle", "GreenCrystal"], "MagicGloves", 27, 800, 0),
    ("GemBook", ["GreenCrystal", "RedCrystal", "Runestone", "GemElements"], "Gem", 30, 900, 0),
    ("MagicTrousersBook", ["Cloth", "Cloth", "Cloth", "OrcishAmulet"], "MagicTrousers", 33, 1000, 0),
    ("GoldRingBook", ["Gold", "Gold", "Gem", "Silver"], "GoldRing", 36, 1200, 0),
    ("MagicArmorBook", ["Cloth", "Cloth", "Gem", "Runestone"], "MagicArmor", 40, 1400, 0),
    ("GoldKnifeBook", ["Gold", "Gem", "Jaw", "ElementEarth"], "GoldKnife", 45, 1700, 1),
    ("EmeraldStaffBook", ["Gem", "Gem", "GreenCrystal", "ElementEarth"], "EmeraldStaff", 52, 2100, 2),
    ("GodHammerBook", ["Gold", "GoldPot", "Gem", "ElementEarth"], "GodHammer", 62, 2800, 3),
    ("HellAxeBook", ["FireElement", "DemonHorn", "Skull", "Gold"], "HellAxe", 72, 3400, 4),
    ("StaffOfGrandMageBook", ["Gem", "AirElement", "ElementIce", "FireElement"], "StaffOfGrandMage", 82, 4200, 5),
]

# What a brewed or forged good is worth: its ingredients' value plus the station's share
# (forged equipment earns more: it is worn, and sold only when outgrown).
BREW_MARKUP = 1.3
FORGE_MARKUP = 1.25
FORGED_EQUIPMENT_MARKUP = 1.6

# Potions (drunk in a fight) and drinks (brewed only to be sold).
POTIONS = ["SmallHealthPotion", "SmallManaPotion", "LargeHealthPotion", "LargeManaPotion",
           "PhysicProtectionPotion", "FireProtectionPotion", "IceProtectionPotion", "PoisonPotion"]
DRINKS = ["PumpkinJuice", "CarrotJuice", "Soup", "Syrup", "TomatoJuice", "MagicPotion"]
# Forged materials (the rest of the forged goods are equipment).
FORGED_MATERIALS = ["Fork", "Arrow", "Cloth", "CraftLeather", "Gem"]
TRADE_GOODS = {"Arrow"}  # forged only to be sold; no recipe needs them

# ---------------------------------------------------------------------------------------------
# Equipment. Each piece: slot, the hero-class group that may wear it, the hero level it needs,
# where it comes from (sold by the item trader, forged at the anvil, found on a boss or a
# dragon) and its character (how its strength splits into statistics). The statistics and the
# price follow from the level, the slot and the source by the rules below, so every piece of a
# level band is as strong as its neighbours and the best ones are never sold.
# ---------------------------------------------------------------------------------------------

#         kind               slot        group               level  source    character
EQUIPMENT = [
    ("LightNeck",        "Neck",      "None",              1, "shop",   "light"),
    ("PowerRing",        "Ring",      "Paladin",           1, "shop",   "holy"),
    ("MagicBoots",       "Boots",     "FrostAndFireMage",  1, "shop",   "arcane"),
    ("LightShoes",       "Boots",     "None",              2, "shop",   "light"),
    ("GlovesOfStr",      "Hands",     "WarriorAndRogue",   2, "shop",   "might"),
    ("Falgrim4",         "Ring",      "Warrior",           4, "shop",   "guard"),
    ("Talven4",          "Weapon",    "FrostMage",         4, "shop",   "frost"),
    ("RingOfStr",        "Ring",      "WarriorAndRogue",   5, "shop",   "blade"),
    ("RingOfMage",       "Ring",      "FrostAndFireMage",  5, "shop",   "arcane"),
    ("LeatherHelm",      "Head",      "WarriorAndRogue",   6, "shop",   "guard"),
    ("MagicNeck",        "Neck",      "FrostAndFireMage",  6, "shop",   "arcane"),
    ("FrostRing",        "Ring",      "FrostMage",         7, "shop",   "frost"),
    ("FireRing",         "Ring",      "FireMage",          7, "shop",   "flame"),
    ("Falgrim8",         "Chest",     "Warrior",           8, "shop",   "guard"),
    ("Talven8",          "Chest",     "FrostMage",         8, "shop",   "frost"),
    ("MagicShoulders",   "Shoulders", "FrostAndFireMage",  9, "shop",   "arcane"),
    ("LeatherBelt",      "Belt",      "WarriorAndRogue",   3, "craft",  "guard"),
    ("LeatherLegs",      "Legs",      "WarriorAndRogue",   5, "craft",  "guard"),
    ("LeatherArmor",     "Chest",     "WarriorAndRogue",   7, "craft",  "guard"),
    ("LeatherShoulders", "Shoulders", "WarriorAndRogue",   9, "craft",  "blade"),
    ("MagicCap",         "Head",      "FrostAndFireMage",  8, "craft",  "arcane"),
    ("HeavyAxe",         "Weapon",    "Warrior",          10, "craft",  "might"),
    ("MagicGloves",      "Hands",     "FrostAndFireMage", 10, "craft",  "arcane"),
    ("GoldRing",         "Ring",      "None",             10, "craft",  "ward"),
    ("MagicTrousers",    "Legs",      "FrostAndFireMage", 12, "craft",  "arcane"),
    ("EmeraldStaff",     "Weapon",    "FrostAndFireMage", 12, "craft",  "arcane"),
    ("MagicArmor",       "Chest",     "FrostAndFireMage", 14, "craft",  "arcane"),
    ("GoldKnife",        "Weapon",    "Rogue",            14, "craft",  "blade"),
    ("GodHammer",        "Weapon",    "Paladin",          18, "craft",  "holy"),
    ("HellAxe",          "Weapon",    "Warrior",          20, "craft",  "might"),
    ("StaffOfGrandMage", "Weapon",    "FrostAndFireMage", 20, "craft",  "arcane"),
    ("Talven9",          "Head",      "FrostMage",         9, "boss",   "frost"),
    ("MagicBelt",        "Belt",      "FrostAndFireMage", 11, "boss",   "arcane"),
    ("Talven10",         "Hands",     "FrostMage",        10, "boss",   "frost"),
    ("Falgrim15",        "Head",      "Warrior",          15, "boss",   "might"),
    ("Falgrim20",        "Shoulders", "Warrior",          20, "boss",   "guard"),
    ("Falgrim25",        "Chest",     "Warrior",          25, "boss",   "might"),
    ("DragonNeck",       "Neck",      "None",             15, "dragon", "ward"),
    ("DragonRing",       "Ring",      "None",             18, "dragon", "ward"),
    ("GodHelm",          "Head",      "None",             20, "dragon", "ward"),
    ("GodGloves",        "Hands",     "None",             20, "dragon", "ward"),
    ("GodBoots",         "Boots",     "None",             21, "dragon", "ward"),
    ("GodPants",         "Legs",      "None",             22, "dragon", "ward"),
    ("DragonMace",       "Weapon",    "Paladin",          22, "dragon", "holy"),
    ("DragonStaff",      "Weapon",    "FireMage",         22, "dragon", "flame"),
    ("GodShoulders",     "Shoulders", "None",             23, "dragon", "ward"),
    ("GodArmor",         "Chest",     "None",             25, "dragon", "ward"),
]

# How much of a piece's strength each slot carries.
SLOT_WEIGHT = {"Weapon": 1.6, "Chest": 1.3, "Legs": 1.1, "Head": 1.0, "Shoulders": 0.9,
               "Neck": 0.9, "Ring": 0.9, "Hands": 0.8, "Boots": 0.8, "Belt": 0.8}
# Found and forged pieces are stronger than sold ones of the same level.
SOURCE_WEIGHT = {"shop": 1.0, "craft": 1.3, "boss": 1.4, "dragon": 1.6}
# Strength points of a piece: (3 + level) × slot weight × source weight × this.
POINTS_PER_LEVEL = 0.7
# One point buys one attack or magic power, three strength or magic, two vitality (ten health),
# or one percent of hit chance, critical chance or a protection.
STAT_PER_POINT = {"AttackPower": 1, "MagicPower": 1, "Strength": 3, "Magic": 3, "Vitality": 2,
                  "HitChance": 1, "CritChance": 1, "PhysicProtection": 1, "FireProtection": 1,
                  "IceProtection": 1}
CHARACTER = {
    "might":  {"AttackPower": 0.5, "Strength": 0.3, "Vitality": 0.2},
    "blade":  {"AttackPower": 0.45, "CritChance": 0.25, "Strength": 0.3},
    "guard":  {"Vitality": 0.4, "PhysicProtection": 0.3, "Strength": 0.3},
    "arcane": {"MagicPower": 0.5, "Magic": 0.3, "Vitality": 0.2},
    "frost":  {"MagicPower": 0.45, "Magic": 0.3, "IceProtection": 0.25},
    "flame":  {"MagicPower": 0.45, "Magic": 0.3, "FireProtection": 0.25},
    "holy":   {"AttackPower": 0.3, "MagicPower": 0.3, "Vitality": 0.2, "Strength": 0.2},
    "light":  {"Vitality": 0.6, "HitChance": 0.4},
    "ward":   {"Vitality": 0.35, "PhysicProtection": 0.2, "FireProtection": 0.15,
               "IceProtection": 0.15, "CritChance": 0.15},
}


def equipment_points(level, slot, source):
    return (3 + level) * SLOT_WEIGHT[slot] * SOURCE_WEIGHT[source] * POINTS_PER_LEVEL


def equipment_stats(level, slot, source, character):
    points = equipment_points(level, slot, source)
    return {stat: max(1, round(points * share * STAT_PER_POINT[stat]))
            for stat, share in CHARACTER[character].items()}


def round_to(value, step):
    return int(step * round(value / step))


def equipment_price(level, slot, source):
    """Gold price of a sold piece, and the gold a found or forged piece sells for."""
    return round_to((40 + 14 * level ** 1.6) * SLOT_WEIGHT[slot] * SOURCE_WEIGHT[source], 5)

# ---------------------------------------------------------------------------------------------
# Drops: for every enemy kind, the goods it may leave, in display order, with the chance in
# percent that one unit drops when it is killed.
# ---------------------------------------------------------------------------------------------

DROPS = OrderedDict([
    ("Goblin",         [("GoblinFinger", 45), ("Meat", 35), ("BrokenSword", 20), ("Stake", 20), ("Ribbon", 15)]),
    ("BlackGoblin",    [("GoblinFinger", 45), ("Torch", 30), ("Oil", 25), ("Candle", 20)]),
    ("Plague",         [("PlagueTusk", 50), ("Heart", 40), ("Meat", 30), ("PlagueWeapon", 10), ("PlagueWarShell", 8)]),
    ("Skeleton",       [("Skull", 40), ("Jaw", 35), ("BrokenSword", 25), ("Stake", 20), ("Runestone", 8)]),
    ("SkeletonMage",   [("Skull", 35), ("Candle", 30), ("Runestone", 20), ("Flask", 20), ("RedCrystal", 8)]),
    ("Death",          [("DeathPaw", 40), ("Skull", 30), ("Essence", 25), ("OldVase", 15), ("DemonHorn", 6)]),
    ("OrcScout",       [("OrcTooth", 40), ("Arrow", 30), ("Meat", 25), ("Stake", 25), ("Ribbon", 20)]),
    ("OrcWarrior",     [("OrcTooth", 40), ("OrcishSkin", 35), ("BrokenSword", 25), ("Fork", 15), ("Silver", 5)]),
    ("OrcHunter",      [("OrcishSkin", 40), ("Arrow", 35), ("Eye", 25), ("Meat", 25), ("Bowels", 20)]),
    ("OrcShaman",      [("Brain", 30), ("Eye", 25), ("OrcishAmulet", 20), ("GreenCrystal", 15), ("Essence", 10)]),
    ("Spider",         [("SpiderSlime", 45), ("SpiderEggs", 30), ("Larva", 30), ("Eye", 15)]),
    ("GoblinMage",     [("GoblinFinger", 40), ("Snail", 30), ("Flask", 25), ("Candle", 15), ("Brain", 15)]),
    ("OrcWarriorBoss", [("OrcishSkin", 80), ("OrcishAmulet", 60), ("Silver", 50), ("Oil", 40), ("Falgrim8", 10)]),
    ("StoneGolemBoss", [("ElementEarth", 60), ("Runestone", 50), ("GemElements", 40), ("GreenCrystal", 30), ("Talven9", 12)]),
    ("FireGolemBoss",  [("FireElement", 60), ("RedCrystal", 50), ("Gold", 35), ("Falgrim20", 10), ("FireRing", 10)]),
    ("IceGolemBoss",   [("ElementIce", 60), ("AirElement", 40), ("GreenCrystal", 35), ("Falgrim25", 8), ("FrostRing", 10)]),
    ("OrcHunterBoss",  [("OrcishSkin", 70), ("Gold", 40), ("Eye", 40), ("Talven10", 12), ("Falgrim15", 10), ("MagicBelt", 10)]),
    ("OrcShamanBoss",  [("Essence", 60), ("DemonHorn", 40), ("OrcishAmulet", 60), ("Gold", 40), ("Falgrim25", 8)]),
    ("DragonFire",     [("FireElement", 60), ("GoldPot", 35), ("DragonNeck", 8), ("DragonRing", 6), ("DragonMace", 5),
                        ("GodHelm", 4), ("GodGloves", 4), ("GodArmor", 3)]),
    ("DragonIce",      [("ElementIce", 60), ("GoldPot", 35), ("AirElement", 30), ("DragonRing", 6), ("DragonStaff", 5),
                        ("GodBoots", 4), ("GodPants", 4), ("GodShoulders", 3)]),
])

# ---------------------------------------------------------------------------------------------
# Hunting: the kinds that can be hunted, on which map, with which licence at what price (the
# licence a new player owns comes first: the lesson's first hunt). The dragons need no licence.
# ---------------------------------------------------------------------------------------------

#          kind            map        description               licence              price
HUNTING = [
    ("Plague",       "Forest", "DescriptionPlague",       "PlagueHunter",       250),
    ("Goblin",       "Forest", "DescriptionGoblin",       "BlackGoblinHunter",  600),
    ("BlackGoblin",  "Forest", "DescriptionGoblin",       "BlackGoblinHunter",  600),
    ("Skeleton",     "IceMap", "DescriptionSkeleton",     "SkeletonHunter",    1800),
    ("SkeletonMage", "IceMap", "DescriptionSkeletonMage", "DemonHunter",       3000),
    ("Death",        "IceMap", "DescriptionDeath",        "DeathHunter",       5000),
    ("DragonFire",   "Desert", "DragonDescription",       None,                   0),
    ("DragonIce",    "IceMap", "DragonDescription",       None,                   0),
]
DRAGONS = {"DragonFire", "DragonIce"}
BOSSES = {name for name in ENEMY_TYPE if name.endswith("Boss")}

# ---------------------------------------------------------------------------------------------
# Missions, in the order they unlock (the position is the mission's number). Each wave lists
# its enemies in spawning order; an enemy's level is the mission's base level plus the number of
# "+" after its name. The base level climbs with the mission number, bosses stand at the
# milestones (the last mission before each recruitment threshold and the finale).
# ---------------------------------------------------------------------------------------------

RECRUIT_THRESHOLDS = {3: "Belilo (rogue)", 13: "Talven (frost mage)", 20: "Agammer (fire mage)",
                      25: "Durak (paladin)"}


def mission_base_level(number):
    return 1 + (number * 3) // 4


MISSIONS = [
    # The forest: goblins, plague-bearers and spiders; orc scouts near its end. Its bosses are
    # ones a warrior or a rogue can hurt: nobody else can have joined yet.
    ("Forest", "Easy", ["Goblin", "Goblin Goblin"]),
    ("Forest", "Easy", ["Goblin Plague", "Goblin+ Goblin+"]),
    ("Forest", "Easy", ["Goblin", "Plague Goblin", "OrcWarriorBoss"]),
    ("Forest", "Easy", ["Goblin Spider", "Spider Goblin", "BlackGoblin+"]),
    ("Forest", "Easy", ["Spider Spider+", "GoblinMage Goblin", "BlackGoblin BlackGoblin"]),
    ("Forest", "Easy", ["BlackGoblin GoblinMage", "Spider Spider Plague", "BlackGoblin+ GoblinMage+"]),
    ("Forest", "Easy", ["Goblin Goblin", "Spider BlackGoblin", "OrcScout OrcScout"]),
    ("Forest", "Easy", ["BlackGoblin+ BlackGoblin+", "GoblinMage Spider", "OrcWarriorBoss++"]),
    ("Forest", "Easy", ["OrcScout OrcScout", "BlackGoblin GoblinMage", "Spider Spider",
                        "OrcWarrior OrcScout+"]),
    ("Forest", "Easy", ["OrcScout OrcWarrior", "GoblinMage GoblinMage", "OrcWarrior OrcScout",
                        "BlackGoblin+ Spider+"]),
    # The desert: the orc war bands, and the stone golem of the ruins once a mage can come
    # (it shrugs off the warrior's and the rogue's blows).
    ("Desert", "Medium", ["OrcScout OrcScout", "OrcWarrior OrcWarrior", "OrcHunter OrcScout"]),
    ("Desert", "Medium", ["OrcWarrior OrcHunter", "OrcScout OrcScout", "OrcWarrior OrcShaman"]),
    ("Desert", "Medium", ["OrcHunter OrcScout", "OrcWarrior OrcScout", "OrcWarrior",
                          "OrcWarriorBoss+"]),
    ("Desert", "Medium", ["OrcShaman OrcWarrior", "OrcHunter OrcHunter", "OrcShaman OrcShaman",
                          "OrcWarrior+ OrcWarrior+"]),
    ("Desert", "Medium", ["OrcScout OrcScout", "OrcWarrior OrcHunter", "Spider Spider",
                          "OrcWarrior+ OrcWarrior+"]),
    ("Desert", "Medium", ["OrcWarrior OrcWarrior", "OrcHunter OrcHunter",
                          "GoblinMage GoblinMage", "OrcWarrior+ OrcHunter+"]),
    ("Desert", "Medium", ["OrcShaman OrcShaman", "OrcHunter OrcHunter",
                          "OrcWarrior OrcWarrior OrcScout", "StoneGolemBoss+"]),
    ("Desert", "Medium", ["OrcScout OrcScout", "OrcWarrior OrcWarrior",
                          "OrcHunter OrcHunter", "BlackGoblin+ BlackGoblin+",
                          "OrcWarrior+ OrcWarrior+"]),
    ("Desert", "Medium", ["OrcWarrior OrcWarrior", "OrcShaman OrcShaman",
                          "OrcHunter OrcHunter", "OrcWarrior+ OrcShaman+",
                          "OrcWarrior+ OrcWarrior+ OrcHunter+"]),
    ("Desert", "Medium", ["OrcWarrior", "OrcHunter OrcScout", "OrcWarrior",
                          "FireGolemBoss"]),
    # The ice lands: the dead that serve the orcs, and the fortress in the north.
    ("IceMap", "Hard", ["Skeleton Skeleton", "SkeletonMage Skeleton", "Skeleton Skeleton",
                        "OrcWarrior+ OrcShaman+"]),
    ("IceMap", "Hard", ["Skeleton Skeleton", "SkeletonMage SkeletonMage", "Death Skeleton",
                        "Skeleton+ Skeleton+"]),
    ("IceMap", "Hard", ["SkeletonMage Skeleton", "Death Death", "OrcHunter OrcHunter",
                        "Skeleton+ SkeletonMage+", "Death+"]),
    ("IceMap", "Hard", ["Skeleton Skeleton", "Death SkeletonMage", "OrcWarrior OrcWarrior",
                        "Skeleton+ Skeleton+", "SkeletonMage+ SkeletonMage+"]),
    ("IceMap", "Hard", ["Skeleton Skeleton", "SkeletonMage", "Death",
                        "Skeleton+ SkeletonMage+", "IceGolemBoss"]),
    ("IceMap", "Hard", ["OrcWarrior OrcWarrior", "Skeleton Skeleton SkeletonMage",
                        "Death Death", "OrcShaman+ OrcShaman+", "Skeleton+ Skeleton+"]),
    ("IceMap", "Hard", ["SkeletonMage SkeletonMage", "Death Death",
                        "OrcWarrior OrcHunter OrcShaman", "Skeleton+ Skeleton+ Skeleton+",
                        "Death+ SkeletonMage+"]),
    ("IceMap", "Hard", ["Skeleton Skeleton", "OrcWarrior OrcWarrior OrcShaman",
                        "SkeletonMage SkeletonMage", "Death+ Death+ Skeleton+",
                        "OrcWarrior+ OrcWarrior+ OrcShaman+", "SkeletonMage+ Death+"]),
    ("IceMap", "Hard", ["Death Death", "SkeletonMage SkeletonMage SkeletonMage",
                        "OrcWarrior OrcWarrior OrcHunter", "Death Death SkeletonMage+",
                        "OrcShaman+ OrcShaman+ OrcWarrior+", "Death+ Death+"]),
    ("IceMap", "Hard", ["OrcWarrior OrcWarrior", "Death Death SkeletonMage",
                        "Skeleton+ Skeleton+ Death+", "OrcWarrior+ OrcShaman+ OrcHunter+",
                        "OrcWarriorBoss++ Death+", "OrcHunterBoss++", "OrcShamanBoss+++ OrcShaman+"]),
]

# Reference figures of the enemy kinds (base health before the level bonus of 8 per level,
# experience, critical chance), the values their object templates are meant to carry. Used
# by the balance report only; the game reads them from the templates.
ENEMY_REFERENCE = OrderedDict([
    ("Plague", (90, 9, 3)), ("Goblin", (100, 10, 3)), ("Spider", (110, 12, 4)),
    ("GoblinMage", (90, 13, 4)), ("BlackGoblin", (130, 14, 4)), ("OrcScout", (150, 16, 5)),
    ("OrcHunter", (170, 20, 6)), ("OrcWarrior", (200, 20, 6)), ("OrcShaman", (160, 22, 6)),
    ("Skeleton", (220, 24, 6)), ("SkeletonMage", (190, 26, 7)), ("Death", (300, 34, 9)),
    ("OrcWarriorBoss", (450, 60, 8)), ("StoneGolemBoss", (800, 100, 8)),
    ("OrcHunterBoss", (900, 130, 10)), ("FireGolemBoss", (1300, 170, 10)),
    ("IceGolemBoss", (1600, 210, 12)), ("OrcShamanBoss", (1500, 250, 12)),
    ("DragonFire", (2500, 400, 15)), ("DragonIce", (2800, 450, 15)),
])

# =============================================================================================
# Building the records.
# =============================================================================================


def name_key(kind):
    key = NAME_KEY_ALIASES.get(kind, kind)
    if key not in TEXT_KEY:
        raise SystemExit(f"no text key for the name of {kind}")
    return key


def new_item(kind, **fields):
    record = OrderedDict(ITEM_FIELDS)
    record["Type"] = kind
    record["Name"] = fields.pop("Name", None) or name_key(kind)
    for field, value in fields.items():
        if field not in record:
            raise SystemExit(f"{kind}: unknown item field {field}")
        record[field] = value
    return record


def value_of(items, kind):
    return items[kind]["PriceGold"]


def build_items():
    """The item table, in table order, as (file name, list of records)."""
    files = OrderedDict()
    table = OrderedDict()  # kind -> record, for values of forged and brewed goods

    def add(file_name, record):
        files.setdefault(file_name, []).append(record)
        assert record["Type"] not in table, record["Type"]
        table[record["Type"]] = record

    for crop, _, _, value in FARM:
        station = "Craft" if crop in CRAFT_CROPS else "Alchemy"
        add("00_Plants", new_item(crop, PriceGold=value, TypeName="TypePlant", Use="EarningOrCreateUse",
                                  Stackable=True, Slot=station, Usable=crop in FIRST_POTION_GOODS,
                                  VisibleInItemShop=crop in FIRST_POTION_GOODS))
    for crop, farming, price, _ in FARM:
        add("01_Seeds", new_item(crop + "Seeds", PriceGold=price, ReqFarming=farming, Name=name_key(crop),
                                 TypeName="TypeSeeds", Use="FarmingUse", Stackable=True, Usable=True,
                                 VisibleInFarmShop=True))

    add("02_Goods", new_item("DiamondPlayer", PriceGold=DIAMOND_PRICE_GOLD, TypeName="Shop",
                             Use="DiamondPlayerUse", Stackable=True, Usable=True, VisibleInItemShop=True))
    for kind, station, value, sold in MATERIALS:
        add("02_Goods", new_item(kind, PriceGold=value, TypeName="Alchemy" if station == "Alchemy" else "Crafting",
                                 Use="AlchemyUse" if station == "Alchemy" else "CraftingUse",
                                 Stackable=True, Usable=sold or kind in FIRST_POTION_GOODS,
                                 VisibleInItemShop=sold or kind in FIRST_POTION_GOODS,
                                 Slot=station))

    def ingredients_value(ingredients):
        return sum(value_of(table, kind) for kind in ingredients)

    for recipe, ingredients, result, req, gold, diamonds in ALCHEMY:
        add("03_AlchemyRecipes", new_item(recipe, PriceGold=gold, PriceDiamonds=diamonds, ReqAlchemy=req,
                                          Name=name_key(result), TypeName="TypeScroll", Use="AlchemyUse",
                                          Slot="AlchemyRecipe", VisibleInAlchemyShop=True))
    for recipe, ingredients, result, req, gold, diamonds in ALCHEMY:
        value = round_to(ingredients_value(ingredients) * BREW_MARKUP, 5)
        if result in POTIONS:
            record = new_item(result, PriceGold=value, TypeName="TypeElixir", Use="EarningOrFightUse",
                              Stackable=True, Usable=True, UsableInFightMode=True)
        else:
            record = new_item(result, PriceGold=value, TypeName="TypePotions", Use="EarningUse", Stackable=True)
        add("04_Potions", record)

    for recipe, ingredients, result, req, gold, diamonds in CRAFTING:
        add("05_CraftingRecipes", new_item(recipe, PriceGold=gold, PriceDiamonds=diamonds, ReqCrafting=req,
                                           Name=name_key(result), TypeName="TypeScroll", Use="CraftingUse",
                                           Slot="CraftRecipe", VisibleInCraftShop=True))
    for recipe, ingredients, result, req, gold, diamonds in CRAFTING:
        if result not in FORGED_MATERIALS:
            continue
        value = round_to(ingredients_value(ingredients) * FORGE_MARKUP, 5)
        if result in TRADE_GOODS:
            record = new_item(result, PriceGold=value, TypeName="Crafting", Use="EarningUse", Stackable=True)
        else:
            record = new_item(result, PriceGold=value, TypeName="Crafting", Use="CraftingUse", Stackable=True,
                              Slot="Craft")
        add("05_CraftingRecipes", record)

    forged_from = {result: ingredients for _, ingredients, result, *_ in CRAFTING}
    for kind, slot, group, level, source, character in sorted(EQUIPMENT, key=lambda e: (e[4] != "shop", e[3])):
        sold = source == "shop"
        if source == "craft":
            price = round_to(ingredients_value(forged_from[kind]) * FORGED_EQUIPMENT_MARKUP, 5)
        else:
            price = equipment_price(level, slot, source)
        record = new_item(kind, ReqLevel=level, PriceGold=price,
                          HeroUseClassType=group, TypeName="Equipment", Use="EqUse", Usable=sold, Slot=slot,
                          CharacterParameters=True, VisibleInItemShop=sold)
        record.update(equipment_stats(level, slot, source, character))
        add("06_Equipment", record)

    missing = [kind for kind in GOODS if kind not in table]
    extra = [kind for kind in table if kind not in ITEM_TYPE]
    if missing or extra:
        raise SystemExit(f"item table: missing {missing}, unknown {extra}")
    return files, table


def item_to_json(record):
    out = OrderedDict()
    for field, value in record.items():
        if field in ("Type",):
            value = ITEM_TYPE[value]
        elif field == "HeroUseClassType":
            value = HERO_CLASS_USE_ITEM_GROUP_TYPE[value]
        elif field in ("Name", "TypeName", "Use"):
            value = TEXT_KEY[value]
        elif field == "Slot":
            value = SLOT_TYPE[value]
        out[field] = value
    return out


def combinations_to_json(rows):
    return OrderedDict([("List", [
        OrderedDict([("Recipe", ITEM_TYPE[recipe]),
                     ("CombinationItem", [OrderedDict([("Type", ITEM_TYPE[kind])]) for kind in ingredients]),
                     ("ResultItem", ITEM_TYPE[result])])
        for recipe, ingredients, result, *_ in rows])])


def drops_to_json():
    return OrderedDict([("Data", [
        OrderedDict([("EnemyType", ENEMY_TYPE[enemy]),
                     ("Items", [OrderedDict([("ItemType", ITEM_TYPE[item]), ("DropChance", chance)])
                                for item, chance in items])])
        for enemy, items in DROPS.items()])])


def hunting_to_json():
    data = []
    for kind, map_name, description, licence, price in HUNTING:
        record = OrderedDict([("Type", ENEMY_TYPE[kind]), ("MapType", MAP_TYPE[map_name]),
                              ("Description", TEXT_KEY[description])])
        if licence is not None:
            record["LicenseType"] = LICENSE_TYPE[licence]
        record["LicensePrice"] = price
        record["Icon"] = kind
        data.append(record)
    return OrderedDict([("Data", data)])


def parse_wave(number, text):
    enemies = []
    for token in text.split():
        name = token.rstrip("+")
        if name not in ENEMY_TYPE or name == "None":
            raise SystemExit(f"mission {number}: unknown enemy {name}")
        enemies.append((name, mission_base_level(number) + len(token) - len(name)))
    return enemies


def missions():
    """The missions as (number, map, difficulty, waves of (kind, level))."""
    return [(number, map_name, difficulty, [parse_wave(number, wave) for wave in waves])
            for number, (map_name, difficulty, waves) in enumerate(MISSIONS)]


def mission_to_json(number, map_name, difficulty, waves):
    return OrderedDict([
        ("ID", number),
        ("Title", TEXT_KEY["Mission"]),
        ("Map", MAP_TYPE[map_name]),
        ("Difficulty", DIFFICULTY_TYPE[difficulty]),
        ("Waves", [OrderedDict([("Enemies", [OrderedDict([("Type", ENEMY_TYPE[kind]), ("Level", level)])
                                             for kind, level in wave])]) for wave in waves]),
        ("Diamonds", 1 + number // 5),
        ("Gold", 50 + 25 * number),
    ])


# =============================================================================================
# Rules the data set keeps (the game's content check tests the same and more on the loaded data;
# these catch a slip in the tables above before any file is written).
# =============================================================================================

START_GOLD, START_DIAMONDS = 800, 10


def check_tables(table):
    problems = []

    def expect(condition, text):
        if not condition:
            problems.append(text)

    farm_shop = [r for r in table.values() if r["VisibleInFarmShop"]]
    alchemy_shop = [r for r in table.values() if r["VisibleInAlchemyShop"]]
    craft_shop = [r for r in table.values() if r["VisibleInCraftShop"]]
    expect(farm_shop[0]["Type"] == "PumpkinSeeds" and farm_shop[0]["ReqFarming"] == 0
           and farm_shop[0]["Stackable"], "the seed trader's first row must be stackable pumpkin seeds")
    expect(len(alchemy_shop) > 6 and alchemy_shop[6]["Type"] == "SmallHealthPotionBook",
           "the alchemist's seventh row must be SmallHealthPotionBook")
    lesson = table["SmallHealthPotionBook"]
    expect(not lesson["Stackable"] and lesson["ReqAlchemy"] == 0 and lesson["PriceDiamonds"] == 0,
           "the lesson's recipe must be a single, unrestricted purchase")
    expect(START_GOLD - 20 * table["PumpkinSeeds"]["PriceGold"] >= lesson["PriceGold"],
           "a new player must afford the lesson's recipe after buying seeds")
    for shop, field in ((farm_shop, "ReqFarming"), (alchemy_shop, "ReqAlchemy"), (craft_shop, "ReqCrafting")):
        levels = [r[field] for r in shop]
        expect(levels == sorted(levels), f"{field} must rise along its shop list: {levels}")
    expect(farm_shop[-1]["ReqFarming"] >= 80, "the last seeds should need farming near 90")
    for crop, _, seed_price, crop_value in FARM:
        expect(crop_value > seed_price, f"{crop} must sell for more than its seeds")
    for record in table.values():
        kind = record["Type"]
        shown_by_goods_card = (record["VisibleInItemShop"] or record["VisibleInFarmShop"]) and not kind.endswith("Book")
        expect(not shown_by_goods_card or record["Usable"], f"{kind} is sold but its card would offer no Buy")
    for rows, recipe_slot, station in ((ALCHEMY, "AlchemyRecipe", "Alchemy"), (CRAFTING, "CraftRecipe", "Craft")):
        for recipe, ingredients, result, *_ in rows:
            expect(len(ingredients) == 4, f"{recipe} needs exactly four ingredient units")
            expect(table[recipe]["Slot"] == recipe_slot, f"{recipe} must fit the {recipe_slot} slot")
            for kind in ingredients:
                expect(table[kind]["Slot"] == station, f"{kind} (for {recipe}) must fit the {station} slot")
    expect(table["DiamondPlayer"]["Stackable"], "DiamondPlayer must go through the count dialog")
    expect(set(DROPS) == {e for e in ENEMY_TYPE if e != "None"}, "every enemy kind needs a drop entry")
    for enemy, items in DROPS.items():
        for item, chance in items:
            expect(item in table and 0 <= chance <= 100, f"drop {item} of {enemy}")
    mission_enemies = {kind for _, _, _, waves in missions() for wave in waves for kind, _ in wave}
    expect(all(e in DROPS for e in mission_enemies), "every fielded enemy needs a drop entry")
    expect(HUNTING[0][0] == "Plague" and HUNTING[0][3] == "PlagueHunter", "the first hunt is the lesson's")
    for kind, _, _, licence, price in HUNTING:
        expect((kind in DRAGONS) == (licence is None), f"{kind}: only dragons are hunted without a licence")
    expect({k for k, *_ in HUNTING} >= DRAGONS, "both dragons must be huntable")
    first = missions()[0]
    expect(all(kind == "Goblin" and level == 1 for wave in first[3] for kind, level in wave),
           "the first mission is a few level-1 goblins")
    sources = ingredient_sources(table)
    for rows in (ALCHEMY, CRAFTING):
        for recipe, ingredients, *_ in rows:
            for kind in ingredients:
                expect(sources.get(kind), f"{kind} (for {recipe}) cannot be obtained")
    strongest = defaultdict(lambda: (0, ""))
    for kind, slot, group, level, source, _ in EQUIPMENT:
        if level > strongest[slot][0]:
            strongest[slot] = (level, source)
    for slot, (level, source) in strongest.items():
        expect(source != "shop", f"the strongest {slot} piece must not be sold")
    if problems:
        raise SystemExit("data tables break the game's rules:\n  " + "\n  ".join(problems))


def ingredient_sources(table):
    sources = defaultdict(list)
    for crop, *_ in FARM:
        sources[crop].append("farm")
    for record in table.values():
        if record["VisibleInItemShop"]:
            sources[record["Type"]].append("item trader")
    for enemy, items in DROPS.items():
        for item, chance in items:
            sources[item].append(f"{enemy} {chance}%")
    for recipe, _, result, *_ in ALCHEMY + CRAFTING:
        sources[result].append(f"{recipe}")
    return sources


# =============================================================================================
# Writing the files.
# =============================================================================================


def lines_json(obj, list_key):
    """A data file with one record per line: readable, and a change shows as a changed line."""
    rows = obj[list_key]
    body = ",\n".join("  " + json.dumps(row, ensure_ascii=False, separators=(", ", ": ")) for row in rows)
    return "{\"%s\": [\n%s\n]}\n" % (list_key, body)


def mission_text(mission):
    """A mission file with one wave per line."""
    fields = []
    for field, value in mission.items():
        if field == "Waves":
            waves = ",\n".join("    " + json.dumps(w, separators=(", ", ": ")) for w in value)
            fields.append(f'  "Waves": [\n{waves}\n  ]')
        else:
            fields.append(f"  {json.dumps(field)}: {json.dumps(value)}")
    return "{\n" + ",\n".join(fields) + "\n}\n"


def data_files():
    item_files, table = build_items()
    check_tables(table)
    files = OrderedDict()
    for name, records in item_files.items():
        files[f"Data/Items/{name}.json"] = lines_json({"Data": [item_to_json(r) for r in records]}, "Data")
    files["Data/CombinationAlchemy.json"] = lines_json(combinations_to_json(ALCHEMY), "List")
    files["Data/CombinationCrafting.json"] = lines_json(combinations_to_json(CRAFTING), "List")
    files["Data/DropData.json"] = lines_json(drops_to_json(), "Data")
    files["Data/HuntingData.json"] = lines_json(hunting_to_json(), "Data")
    for number, map_name, difficulty, waves in missions():
        files[f"Data/Missions/Mission{number:03d}.json"] = mission_text(
            mission_to_json(number, map_name, difficulty, waves))
    return files, table


# =============================================================================================
# Balance report.
# =============================================================================================


def harvests_to_reach(level):
    """Harvests from farming 0 to `level` (4 per level below 50, then 5, 6, 7)."""
    return sum(4 if l < 50 else min(7, max(4, l // 10)) for l in range(level))


def brews_to_reach(level):
    return sum(1 if l < 20 else 2 for l in range(level))


def hero_level_after(experience):
    level = 1
    while experience >= level * 30:
        experience -= level * 30
        level += 1
    return level


def report(table):
    out = []
    p = out.append
    p("== Start ==")
    p(f"A new player has {START_GOLD} gold and {START_DIAMONDS} diamonds. The lesson spends: "
      f"warrior 1 gold + 1 diamond, pumpkin seeds {table['PumpkinSeeds']['PriceGold']} each, "
      f"the potion recipe {table['SmallHealthPotionBook']['PriceGold']}; the first pumpkin sells for "
      f"{table['Pumpkin']['PriceGold']}. One diamond costs {DIAMOND_PRICE_GOLD} gold at the item trader.")
    p("")
    p("== Farming (one plot, one harvest) ==")
    p(f"{'crop':<11}{'needs':>6}{'seed':>6}{'crop':>6}{'profit':>8}{'x seed':>8}{'harvests to unlock':>20}")
    for crop, farming, seed, value in FARM:
        p(f"{crop:<11}{farming:>6}{seed:>6}{value:>6}{value - seed:>8}{value / seed:>8.2f}{harvests_to_reach(farming):>20}")
    p("Every crop pays back its seeds at least twice; the profit per harvest climbs from "
      f"{FARM[0][3] - FARM[0][2]} to {FARM[-1][3] - FARM[-1][2]} gold as farming rises.")
    p("")
    for title, rows, needs in (("Alchemy", ALCHEMY, brews_to_reach), ("Crafting", CRAFTING, lambda l: l)):
        p(f"== {title} recipes (shop order) ==")
        p(f"{'recipe':<27}{'needs':>6}{'price':>7}{'dia':>4}{'inputs':>8}{'result':>8}{'gain':>6}{'uses to repay':>15}{'steps to unlock':>17}")
        for recipe, ingredients, result, req, gold, diamonds in rows:
            inputs = sum(value_of(table, k) for k in ingredients)
            value = value_of(table, result)
            gain = value - inputs
            repay = "-" if gain <= 0 else str(math.ceil(gold / gain))
            p(f"{recipe:<27}{req:>6}{gold:>7}{diamonds:>4}{inputs:>8}{value:>8}{gain:>6}{repay:>15}{needs(req):>17}")
        p("")
    p("== Equipment by class and level band (S sold, C forged, B boss, D dragon) ==")
    classes = [("Warrior", {"Warrior", "WarriorAndRogue", "None"}), ("Rogue", {"Rogue", "WarriorAndRogue", "None"}),
               ("FrostMage", {"FrostMage", "FrostAndFireMage", "None"}),
               ("FireMage", {"FireMage", "FrostAndFireMage", "None"}), ("Paladin", {"Paladin", "None"})]
    bands = [(1, 5), (6, 10), (11, 15), (16, 20), (21, 25)]
    mark = {"shop": "S", "craft": "C", "boss": "B", "dragon": "D"}
    for hero_class, groups in classes:
        p(hero_class)
        for low, high in bands:
            pieces = [f"{k}({mark[src]}{lvl})" for k, slot, g, lvl, src, _ in EQUIPMENT if g in groups and low <= lvl <= high]
            p(f"  {low:>2}-{high:<2} {len(pieces):>2}: " + ", ".join(pieces))
    p("")
    p("Sold pieces by level (price in gold):")
    p("  " + ", ".join(f"{k} L{lvl} {equipment_price(lvl, slot, src)}" for k, slot, g, lvl, src, _ in
                      sorted(EQUIPMENT, key=lambda e: e[3]) if src == "shop"))
    p("")
    p("== Missions ==")
    p(f"{'#':>3} {'map':<7}{'waves':>6}{'foes':>5}{'levels':>8}{'health':>8}{'exp':>6}{'hero lvl':>9}  notes")
    total_exp = 0
    for number, map_name, difficulty, waves in missions():
        enemies = [e for wave in waves for e in wave]
        levels = [lvl for _, lvl in enemies]
        health = sum(ENEMY_REFERENCE[k][0] + 8 * lvl for k, lvl in enemies)
        exp = sum(ENEMY_REFERENCE[k][1] for k, _ in enemies)
        hero = hero_level_after(total_exp)
        notes = [k for k, _ in enemies if k in BOSSES]
        total_exp += exp
        if number + 1 in RECRUIT_THRESHOLDS:
            notes.append(f"winning it unlocks {RECRUIT_THRESHOLDS[number + 1]}")
        p(f"{number:>3} {map_name:<7}{len(waves):>6}{len(enemies):>5}{min(levels):>4}-{max(levels):<3}{health:>8}{exp:>6}"
          f"{hero:>9}  {', '.join(notes)}")
    p(f"A hero who wins every mission once reaches level {hero_level_after(total_exp)} "
      f"({total_exp} experience); hunts, replays and bought experience make up the rest.")
    p("'hero lvl' is the level of a hero who has won each earlier mission once, before this one.")
    p("")
    p("== Where each ingredient comes from ==")
    sources = ingredient_sources(table)
    used = sorted({k for rows in (ALCHEMY, CRAFTING) for _, ingredients, *_ in rows for k in ingredients},
                  key=lambda k: ITEM_TYPE[k])
    for kind in used:
        p(f"  {kind:<15} " + "; ".join(sources[kind]))
    return "\n".join(out)


# =============================================================================================


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--report", action="store_true", help="print the balance report")
    parser.add_argument("--check", action="store_true", help="only test that the files on disk are current")
    parser.add_argument("--content", type=Path, default=CONTENT, help="the content folder to write (default: the repository's)")
    args = parser.parse_args()
    files, table = data_files()
    root = args.content.resolve()
    if args.check:
        check_only()
    stale = [path for path, text in files.items() if write_text(root / path, text)]
    # Generated files no longer produced (a mission removed, an item file renamed).
    for folder in ("Data/Items", "Data/Missions"):
        for old in sorted((root / folder).glob("*.json")):
            if f"{folder}/{old.name}" not in files:
                stale.append(f"{folder}/{old.name}")
                if not args.check:
                    old.unlink()
    if args.report:
        print(report(table))
    if args.check:
        if stale:
            print("out of date: " + ", ".join(stale), file=sys.stderr)
            return 1
        return 0
    print(f"{len(files)} files, {len(stale)} changed, under {root}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
