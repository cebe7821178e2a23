"""The icon table: every picture the game looks up by name, which glyph of the game-icons set
it shows, in which colour, and on which category panel. make_icons.py draws one PNG per row.

    add(name, category, glyph, tint, badge=(glyph, tint, category), rim="gold")

Item rows are named exactly like the ItemType values, skill rows like the SkillState values,
hero rows "Icon" + the HeroType name, enemy rows like the EnemyType values; make_icons.py
checks these names against the game's enumeration headers before it draws anything.
Equipment glyphs follow the item's slot in content/Data/Items/06_Equipment.json (Falgrim4 is
a ring, Talven8 a robe, ...). A badge is a small second glyph in the lower right corner: the
crop of a seed bag, what a recipe makes, the element a protection potion wards off.
"""

# Category panels: the coloured plate inside the dark-wood frame, (centre, edge).
PANELS = {
    "crop":      ("#5d7f34", "#2a3d17"),   # field green
    "seed":      ("#6f7432", "#333614"),   # olive: seed bags
    "potion":    ("#6a4489", "#2c1a3d"),   # alchemy purple
    "drink":     ("#a5702c", "#431f07"),   # honey amber: juices, syrup, soup
    "recipe":    ("#d9c293", "#8f7549"),   # parchment
    "equipment": ("#5f6e80", "#262e38"),   # steel
    "part":      ("#84775d", "#3b3325"),   # bone: what creatures drop
    "material":  ("#86603c", "#3a2614"),   # copper: crafting stock
    "arcane":    ("#3c6f86", "#162d3a"),   # elements, crystals, gems
    "enemy":     ("#7a2a24", "#2e0d0b"),   # dark red
    # Skills and heroes, by class.
    "warrior":   ("#8a3a22", "#3a130a"),
    "rogue":     ("#3d6e3a", "#152b14"),
    "frost":     ("#3a6a9a", "#142a42"),
    "fire":      ("#9a5020", "#421d08"),
    "paladin":   ("#8d7630", "#3b2f0e"),
}

# Glyph tints.
ORANGE, CARROT, RED, BLOOD, GREEN = "#f5973a", "#ff8a2a", "#ef5545", "#d8423a", "#8fe06e"
BLUE, CYAN, ICE, PURPLE = "#5c9cff", "#8ee6ff", "#c4f2ff", "#c08cff"
GOLD, SILVER, STEEL, BONE = "#ffd34d", "#dfe4ec", "#b8c6d8", "#f1e6cc"
PINK, FLESH, LEATHER, WOOD, BURLAP = "#f3a0b0", "#e88a78", "#d49a62", "#c98f55", "#d9b77a"
WHITE, SLIME, SICK, TEAL, LILAC = "#f6f4ee", "#b6ec4e", "#c8c868", "#6ee8c0", "#d2c0f0"
EMBER, SAND = "#ff6a3a", "#e6c48a"

def mix(a, b, amount):
    """The colour `amount` of the way from `a` to `b`."""
    ca, cb = ([int(c[i:i + 2], 16) for i in (1, 3, 5)] for c in (a, b))
    return "#" + "".join("%02x" % round(x + (y - x) * amount) for x, y in zip(ca, cb))


ROWS = {}       # pictures under Icons/
ENEMIES = {}    # pictures under Icons/Enemy128/


def add(name, category, glyph, tint, badge=None, rim=None, table=ROWS):
    assert category in PANELS, category
    assert name not in table, f"{name} twice"
    table[name] = {"category": category, "glyph": glyph, "tint": tint, "badge": badge, "rim": rim}


def enemy(name, glyph, tint, badge=None, rim=None):
    add(name, "enemy", glyph, tint, badge, rim, table=ENEMIES)


# ---- crops and their seed bags (the bag, dyed a little with the crop's colour, carries the
# crop as its badge) ---------------------------------------------------------------------------
CROPS = {
    "Pumpkin": ("pumpkin", ORANGE),
    "Garlic": ("garlic", BONE),
    "Carrot": ("carrot", CARROT),
    "Corn": ("corn", GOLD),
    "Tomato": ("tomato", RED),
    "Mushroom": ("mushroom", SAND),
    "Ginseng": ("root-tip", "#eed29a"),
    "HealPlant": ("herbs-bundle", "#b4f08a"),
    "Cotton": ("cotton-flower", WHITE),
    "BlackLical": ("vine-flower", "#c9a2ff"),
    "RavenHerb": ("three-leaves", "#9fb2ff"),
    "WolfBush": ("berry-bush", "#d6f27a"),
    "DragonHerb": ("flamed-leaf", EMBER),
}
for crop, (glyph, tint) in CROPS.items():
    add(crop, "crop", glyph, tint)
    add(crop + "Seeds", "seed", "swap-bag", mix(BURLAP, tint, 0.3), badge=(glyph, tint, "crop"))

# ---- potions and drinks from the cauldron ---------------------------------------------------
add("SmallHealthPotion", "potion", "round-potion", RED)
add("LargeHealthPotion", "potion", "health-potion", RED)
add("SmallManaPotion", "potion", "round-potion", BLUE)
add("LargeManaPotion", "potion", "standing-potion", BLUE)
add("PhysicProtectionPotion", "potion", "potion-ball", SILVER, badge=("round-shield", STEEL, "equipment"))
add("FireProtectionPotion", "potion", "potion-ball", ORANGE, badge=("fire-shield", ORANGE, "fire"))
add("IceProtectionPotion", "potion", "potion-ball", CYAN, badge=("ice-shield", CYAN, "frost"))
add("PoisonPotion", "potion", "poison-bottle", SLIME)
add("MagicPotion", "potion", "magic-potion", PURPLE)
add("PumpkinJuice", "drink", "brandy-bottle", ORANGE, badge=("pumpkin", ORANGE, "crop"))
add("CarrotJuice", "drink", "square-bottle", CARROT, badge=("carrot", CARROT, "crop"))
add("TomatoJuice", "drink", "jug", RED, badge=("tomato", RED, "crop"))
add("Syrup", "drink", "honey-jar", GOLD)
add("Soup", "drink", "bubbling-bowl", SAND)

# ---- what creatures drop --------------------------------------------------------------------
add("PlagueTusk", "part", "boar-tusks", BONE)
add("Heart", "part", "heart-organ", BLOOD)
add("GoblinFinger", "part", "severed-hand", "#a6d45e")
add("Bowels", "part", "bowels", PINK)
add("Brain", "part", "brain", PINK)
add("SpiderSlime", "part", "slime", SLIME)
add("DeathPaw", "part", "top-paw", LILAC)
add("Skull", "part", "death-skull", BONE)
add("DemonHorn", "part", "bull-horns", "#e8624e")
add("Snail", "part", "snail", "#e0b07a")
add("Larva", "part", "maggot", "#f0e0a8")
add("Eye", "part", "beast-eye", "#ffd84a")
add("OrcTooth", "part", "tooth", BONE)
add("SpiderEggs", "part", "egg-clutch", "#e8f0c8")
add("OrcishSkin", "part", "animal-hide", "#9cc25a")
add("Jaw", "part", "jawbone", BONE)
add("Meat", "part", "meat", FLESH)

# ---- crafting stock and odds and ends -------------------------------------------------------
add("PlagueWeapon", "material", "spiked-mace", SICK)
add("PlagueWarShell", "material", "spiked-shell", SICK)
add("Stake", "material", "stakes-fence", WOOD)
add("BrokenSword", "material", "fragmented-sword", SILVER)
add("Fork", "material", "pitchfork", SILVER)
add("OldVase", "material", "porcelain-vase", "#e8d0a8")
add("Torch", "material", "torch", ORANGE)
add("Arrow", "material", "arrow-flights", WOOD)
add("Oil", "material", "oil-drum", "#e2b84a")
add("Candle", "material", "candle-light", "#ffe08a")
add("Ribbon", "material", "ribbon", RED)
add("Flask", "material", "round-bottom-flask", ICE)
add("Cloth", "material", "rolled-cloth", "#eadcc0")
add("OrcishAmulet", "material", "primitive-necklace", "#c4d46a")
add("Silver", "material", "metal-bar", SILVER)
add("Gold", "material", "gold-bar", GOLD)
add("CraftLeather", "material", "animal-hide", LEATHER)
add("GoldPot", "material", "cooking-pot", GOLD, rim="gold")

# ---- elements, crystals and gems ------------------------------------------------------------
add("FireElement", "arcane", "fire", EMBER)
add("AirElement", "arcane", "whirlwind", "#dcf4ff")
add("ElementIce", "arcane", "ice-cube", ICE)
add("ElementEarth", "arcane", "stone-pile", "#d2a878")
add("Runestone", "arcane", "rune-stone", "#b8c8e0")
add("GreenCrystal", "arcane", "crystal-growth", "#7cf08a")
add("RedCrystal", "arcane", "crystal-cluster", "#ff6a6a")
add("Essence", "arcane", "drop", PURPLE)
add("Gem", "arcane", "gems", TEAL)
add("GemElements", "arcane", "crystal-shine", "#9ae8ff")
add("DiamondPlayer", "arcane", "cut-diamond", "#aef2ff", rim="gold")

# ---- equipment, by slot; the dragon and god pieces and the best weapons get the gold rim ---
# Rings.
add("PowerRing", "equipment", "power-ring", RED)
add("FrostRing", "equipment", "frozen-ring", CYAN)
add("FireRing", "equipment", "fire-ring", ORANGE)
add("Falgrim4", "equipment", "skull-ring", STEEL)
add("RingOfStr", "equipment", "ring", SILVER)
add("RingOfMage", "equipment", "diamond-ring", PURPLE)
add("GoldRing", "equipment", "ring", GOLD)
add("DragonRing", "equipment", "big-diamond-ring", RED, rim="gold")
# Necks.
add("LightNeck", "equipment", "necklace", SILVER)
add("MagicNeck", "equipment", "gem-pendant", PURPLE)
add("DragonNeck", "equipment", "gem-necklace", RED, rim="gold")
# Heads.
add("LeatherHelm", "equipment", "light-helm", LEATHER)
add("MagicCap", "equipment", "pointy-hat", PURPLE)
add("Talven9", "equipment", "pointy-hat", CYAN)
add("Falgrim15", "equipment", "heavy-helm", STEEL)
add("GodHelm", "equipment", "crested-helmet", GOLD, rim="gold")
# Chests.
add("LeatherArmor", "equipment", "leather-armor", LEATHER)
add("MagicArmor", "equipment", "cape-armor", PURPLE)
add("Talven8", "equipment", "robe", CYAN)
add("Falgrim8", "equipment", "armor-vest", STEEL)
add("Falgrim25", "equipment", "chest-armor", SILVER)
add("GodArmor", "equipment", "chest-armor", GOLD, rim="gold")
# Shoulders.
add("LeatherShoulders", "equipment", "pauldrons", LEATHER)
add("MagicShoulders", "equipment", "spiked-shoulder-armor", PURPLE)
add("Falgrim20", "equipment", "shoulder-armor", STEEL)
add("GodShoulders", "equipment", "shoulder-scales", GOLD, rim="gold")
# Hands.
add("GlovesOfStr", "equipment", "gauntlet", LEATHER)
add("MagicGloves", "equipment", "gloves", PURPLE)
add("Talven10", "equipment", "gloves", CYAN)
add("GodGloves", "equipment", "gauntlet", GOLD, rim="gold")
# Legs, belts, feet.
add("LeatherLegs", "equipment", "trousers", LEATHER)
add("MagicTrousers", "equipment", "armored-pants", PURPLE)
add("GodPants", "equipment", "armor-cuisses", GOLD, rim="gold")
add("LeatherBelt", "equipment", "belt", LEATHER)
add("MagicBelt", "equipment", "belt-armor", PURPLE)
add("LightShoes", "equipment", "leather-boot", LEATHER)
add("MagicBoots", "equipment", "boots", PURPLE)
add("GodBoots", "equipment", "metal-boot", GOLD, rim="gold")
# Weapons.
add("Talven4", "equipment", "crystal-wand", CYAN)
add("HeavyAxe", "equipment", "battle-axe", SILVER)
add("EmeraldStaff", "equipment", "wizard-staff", "#6ef08a")
add("GoldKnife", "equipment", "bowie-knife", GOLD)
add("StaffOfGrandMage", "equipment", "crescent-staff", GOLD, rim="gold")
add("GodHammer", "equipment", "thor-hammer", GOLD, rim="gold")
add("HellAxe", "equipment", "fire-axe", EMBER, rim="gold")
add("DragonMace", "equipment", "flanged-mace", RED, rim="gold")
add("DragonStaff", "equipment", "skull-staff", RED, rim="gold")

# ---- recipes: a book (alchemy) or a scroll (crafting) with what it makes as its badge ------
ALCHEMY_RECIPES = ["SmallHealthPotion", "LargeHealthPotion", "SmallManaPotion", "LargeManaPotion",
                   "PhysicProtectionPotion", "FireProtectionPotion", "IceProtectionPotion", "PoisonPotion",
                   "MagicPotion", "PumpkinJuice", "CarrotJuice", "TomatoJuice", "Syrup", "Soup"]
CRAFTING_RECIPES = ["LeatherArmor", "LeatherLegs", "LeatherShoulders", "LeatherBelt", "HeavyAxe",
                    "MagicGloves", "MagicArmor", "MagicTrousers", "MagicCap", "Fork", "Arrow", "Cloth", "Gem",
                    "GoldRing", "CraftLeather", "EmeraldStaff", "StaffOfGrandMage", "HellAxe", "GodHammer",
                    "GoldKnife"]
for result in ALCHEMY_RECIPES:
    r = ROWS[result]
    add(result + "Book", "recipe", "book-cover", "#8a3f34", badge=(r["glyph"], r["tint"], r["category"]))
for result in CRAFTING_RECIPES:
    r = ROWS[result]
    add(result + "Book", "recipe", "scroll-unfurled", "#7a5230", badge=(r["glyph"], r["tint"], r["category"]))

# ---- skills, on their class's panel ---------------------------------------------------------
add("WarriorHit", "warrior", "sword-clash", SILVER)
add("WarriorFocus", "warrior", "focused-lightning", GOLD)
add("WarriorCharge", "warrior", "charging-bull", "#ffb070")
add("RogueFastAttack", "rogue", "quick-slash", "#e4f28a")
add("RogueThrow", "rogue", "thrown-daggers", SILVER)
add("RogueAreaAttack", "rogue", "spinning-blades", "#b8f07a")
add("MageFrostBolt", "frost", "ice-bolt", ICE)
add("MageIceBlock", "frost", "frozen-block", CYAN)
add("MageFrostArea", "frost", "snowflake-2", ICE)
add("MageFireBall", "fire", "burning-meteor", "#ffb040")
add("MageFireWave", "fire", "fire-wave", "#ff9050")
add("MageMeteorStrike", "fire", "meteor-impact", "#ffd070")
add("PaladinHolyAttack", "paladin", "winged-sword", "#fff0b0")
add("PaladinHolyEnergy", "paladin", "heraldic-sun", GOLD)
add("PaladinGodHeal", "paladin", "healing", "#b8ffb0")

# ---- heroes' recruitment icons, on their class's panel --------------------------------------
add("IconFalgrim", "warrior", "dwarf-face", "#ffc890")
add("IconBelilo", "rogue", "hooded-assassin", "#c8f0a0")
add("IconTalven", "frost", "wizard-face", ICE)
add("IconAgammer", "fire", "warlock-hood", "#ffc070")
add("IconDurak", "paladin", "dwarf-helmet", GOLD)

# ---- enemies (Icons/Enemy128/); bosses and dragons get the gold rim -------------------------
enemy("Goblin", "goblin", "#a6d45e")
enemy("BlackGoblin", "goblin-head", "#9aa4b4")
enemy("GoblinMage", "goblin", "#c8a0ff", badge=("crystal-wand", PURPLE, "potion"))
enemy("Plague", "boar", SICK)
enemy("Skeleton", "dread-skull", BONE)
enemy("SkeletonMage", "crowned-skull", LILAC)
enemy("Death", "grim-reaper", "#d8cce8")
enemy("OrcScout", "orc-head", "#b4cc74")
enemy("OrcWarrior", "brute", "#8cbc5a")
enemy("OrcHunter", "archer", "#a4c46a")
enemy("OrcShaman", "totem-mask", "#d8b860")
enemy("Spider", "spider-alt", "#c498e8")
enemy("OrcWarriorBoss", "brute", "#ff8a5a", rim="gold")
enemy("OrcHunterBoss", "archer", "#ff8a5a", rim="gold")
enemy("OrcShamanBoss", "totem-mask", "#ff8a5a", rim="gold")
enemy("StoneGolemBoss", "rock-golem", "#d8c8a8", rim="gold")
enemy("FireGolemBoss", "golem-head", "#ff9a40", rim="gold")
enemy("IceGolemBoss", "ice-golem", ICE, rim="gold")
enemy("DragonFire", "dragon-head", "#ff8a3a", rim="gold")
enemy("DragonIce", "spiked-dragon-head", CYAN, rim="gold")

# ---- interface pictures (UI/Icons/): plain glyphs with an outline, 96×96 --------------------
INTERFACE = {
    "Gold": ("two-coins", GOLD), "Diamond": ("cut-diamond", "#aef2ff"), "Inventory": ("knapsack", LEATHER),
    "Heroes": ("dwarf-face", ORANGE), "World": ("treasure-map", "#e0c890"), "Options": ("cog", SILVER),
    "Close": ("cancel", "#f0e0d0"), "Farm": ("wheat", GOLD), "Lock": ("padlock", SILVER), "Shop": ("shop", GOLD),
    "Cauldron": ("cauldron", GREEN), "Anvil": ("anvil", SILVER), "Chest": ("locked-chest", GOLD),
    "Star": ("round-star", GOLD), "Back": ("return-arrow", WHITE), "Check": ("check-mark", GREEN),
    "TutorialArrow": ("plain-arrow", GOLD), "Mine": ("war-pick", SILVER), "Play": ("play-button", WHITE),
}

# The chest of the mine, closed and open (UI/Chest/<Name>, 256x224): one large glyph each.
CHEST = {"Closed": ("locked-chest", "#c8894a"), "Open": ("open-treasure-chest", GOLD)}
