"""Which picture of the game-icons set stands for each icon name the game looks up, and
its colour. Names are copied from the game's enumerations (item kinds, skills, heroes,
enemy kinds); the content check in the test suite makes sure every one exists.

Entry: name -> (glyph, colour) or (glyph, colour, badge-glyph, badge-colour).
"""

ORANGE, RED, GREEN, BLUE, CYAN, PURPLE, GOLD, SILVER = "#f0902c", "#e04b3c", "#62c858", "#4f86e8", "#6fd6f0", "#a873e0", "#f2c84b", "#c8ccd4"
BROWN, BONE, PINK, GREY, LEATHER = "#b98552", "#eadfc6", "#e888a0", "#9aa0a8", "#c08a58"

CROPS = {
    "Pumpkin": ("pumpkin", ORANGE), "Garlic": ("garlic", BONE), "Carrot": ("carrot", "#f47a22"),
    "Corn": ("corn", GOLD), "Tomato": ("tomato", RED), "Mushroom": ("mushroom", "#d9a877"),
    "Ginseng": ("plant-roots", "#e0c08a"), "HealPlant": ("herbs-bundle", GREEN), "Cotton": ("cotton-flower", "#f4f4f4"),
    "BlackLical": ("vine-flower", PURPLE), "RavenHerb": ("three-leaves", "#7a8ee0"), "WolfBush": ("berry-bush", "#9bc050"),
    "DragonHerb": ("flamed-leaf", "#ff6a3a"),
}

ITEMS = {
    **CROPS,
    "PowerRing": ("ring", RED), "FrostRing": ("ring", CYAN), "FireRing": ("ring", ORANGE),
    **{c + "Seeds": ("plant-seed", BROWN, g, col) for c, (g, col) in CROPS.items()},
    "PlagueTusk": ("boar-tusks", BONE), "Heart": ("heart-organ", RED), "PlagueWeapon": ("spiked-mace", "#9bb070"),
    "PlagueWarShell": ("spiked-shell", "#8aa060"), "Stake": ("stakes-fence", BROWN), "GoblinFinger": ("severed-hand", "#9ccc5a"),
    "BrokenSword": ("fragmented-sword", SILVER), "Bowels": ("bowels", PINK), "Brain": ("brain", PINK), "Fork": ("pitchfork", SILVER),
    "SpiderSlime": ("slime", "#a4e04a"), "OldVase": ("porcelain-vase", "#d8b890"), "Torch": ("torch", ORANGE),
    "Arrow": ("arrow-flights", BROWN), "Oil": ("oil-drum", "#caa040"), "DeathPaw": ("paw", "#b0a0c0"),
    "FireElement": ("fire", ORANGE), "Skull": ("death-skull", BONE), "DemonHorn": ("bull-horns", "#d05050"),
    "AirElement": ("whirlwind", "#c8e8f0"), "ElementIce": ("ice-cube", CYAN), "Snail": ("snail", "#d0a070"),
    "Candle": ("candle-light", GOLD), "Ribbon": ("ribbon", RED), "Runestone": ("rune-stone", "#a0b0c8"),
    "GreenCrystal": ("crystal-growth", GREEN), "RedCrystal": ("crystal-cluster", RED), "Essence": ("chemical-drop", PURPLE),
    "Flask": ("round-bottom-flask", CYAN), "Larva": ("maggot", "#e8d8a0"), "Eye": ("beast-eye", "#f0d040"),
    "ElementEarth": ("stone-pile", "#b08860"), "OrcTooth": ("tooth", BONE), "SpiderEggs": ("egg-clutch", "#e0e8c0"),
    "OrcishSkin": ("animal-hide", "#8aa050"), "Jaw": ("jawbone", BONE), "Cloth": ("rolled-cloth", "#d0c0a0"),
    "OrcishAmulet": ("primitive-necklace", "#b0c060"), "Meat": ("meat", "#e07060"),
    "SmallHealthPotion": ("round-potion", RED), "SmallManaPotion": ("round-potion", BLUE),
    "LargeHealthPotion": ("health-potion", RED), "LargeManaPotion": ("standing-potion", BLUE),
    "PhysicProtectionPotion": ("potion-ball", SILVER), "FireProtectionPotion": ("potion-ball", ORANGE),
    "IceProtectionPotion": ("potion-ball", CYAN), "PoisonPotion": ("poison-bottle", GREEN),
    "Falgrim4": ("broadsword", SILVER), "Falgrim8": ("battle-axe", SILVER), "Falgrim15": ("winged-sword", "#e0e4f0"),
    "Falgrim20": ("warhammer", "#d8dce8"), "Falgrim25": ("crossed-swords", GOLD),
    "Talven4": ("wizard-staff", CYAN), "Talven8": ("crystal-wand", CYAN), "Talven9": ("pointy-hat", BLUE), "Talven10": ("robe", BLUE),
    "LightNeck": ("necklace", SILVER), "GlovesOfStr": ("gauntlet", LEATHER), "RingOfStr": ("ring", SILVER),
    "LightShoes": ("boots", LEATHER), "LeatherHelm": ("dwarf-helmet", LEATHER), "LeatherBelt": ("belt", LEATHER),
    "LeatherArmor": ("leather-armor", LEATHER), "LeatherLegs": ("trousers", LEATHER), "LeatherShoulders": ("shoulder-armor", LEATHER),
    "HeavyAxe": ("sharp-axe", SILVER),
    "MagicBoots": ("boots", PURPLE), "RingOfMage": ("ring", PURPLE), "MagicShoulders": ("spiked-shoulder-armor", PURPLE),
    "MagicBelt": ("belt-armor", PURPLE), "MagicNeck": ("gem-pendant", PURPLE), "MagicGloves": ("gloves", PURPLE),
    "MagicArmor": ("cape-armor", PURPLE), "MagicTrousers": ("armored-pants", PURPLE), "MagicCap": ("pointy-hat", PURPLE),
    "PumpkinJuice": ("brandy-bottle", ORANGE), "Syrup": ("honey-jar", GOLD), "CarrotJuice": ("vial", "#f47a22"),
    "Soup": ("bubbling-bowl", "#d8a060"), "TomatoJuice": ("beer-bottle", RED), "MagicPotion": ("magic-potion", PURPLE),
    "Gem": ("gems", "#50d0a0"), "GoldRing": ("ring", GOLD), "Silver": ("metal-bar", SILVER), "Gold": ("gold-bar", GOLD),
    "GemElements": ("crystal-shine", "#80e0ff"), "CraftLeather": ("animal-hide", LEATHER), "DiamondPlayer": ("cut-diamond", "#7fe3ff"),
    "EmeraldStaff": ("crystal-wand", GREEN), "StaffOfGrandMage": ("wizard-staff", GOLD), "HellAxe": ("fire-axe", ORANGE),
    "GodHammer": ("thor-hammer", GOLD), "GoldKnife": ("bowie-knife", GOLD),
    "DragonNeck": ("gem-necklace", RED), "DragonRing": ("big-diamond-ring", RED), "DragonMace": ("flanged-mace", RED),
    "DragonStaff": ("skull-staff", RED), "GoldPot": ("cooking-pot", GOLD),
    "GodArmor": ("chest-armor", GOLD), "GodBoots": ("metal-boot", GOLD), "GodGloves": ("gauntlet", GOLD),
    "GodHelm": ("crested-helmet", GOLD), "GodPants": ("armor-cuisses", GOLD), "GodShoulders": ("shoulder-scales", GOLD),
}

# Recipes: a book with the picture of what it makes.
RECIPES = {
    "SmallHealthPotionBook": "SmallHealthPotion", "LargeHealthPotionBook": "LargeHealthPotion",
    "SmallManaPotionBook": "SmallManaPotion", "LargeManaPotionBook": "LargeManaPotion",
    "PhysicProtectionPotionBook": "PhysicProtectionPotion", "FireProtectionPotionBook": "FireProtectionPotion",
    "IceProtectionPotionBook": "IceProtectionPotion", "PoisonPotionBook": "PoisonPotion",
    "LeatherArmorBook": "LeatherArmor", "LeatherLegsBook": "LeatherLegs", "LeatherShouldersBook": "LeatherShoulders",
    "LeatherBeltBook": "LeatherBelt", "HeavyAxeBook": "HeavyAxe", "MagicGlovesBook": "MagicGloves",
    "MagicArmorBook": "MagicArmor", "MagicTrousersBook": "MagicTrousers", "MagicCapBook": "MagicCap",
    "PumpkinJuiceBook": "PumpkinJuice", "SyrupBook": "Syrup", "CarrotJuiceBook": "CarrotJuice", "SoupBook": "Soup",
    "TomatoJuiceBook": "TomatoJuice", "MagicPotionBook": "MagicPotion", "ForkBook": "Fork", "ArrowBook": "Arrow",
    "ClothBook": "Cloth", "GemBook": "Gem", "GoldRingBook": "GoldRing", "CraftLeatherBook": "CraftLeather",
    "EmeraldStaffBook": "EmeraldStaff", "StaffOfGrandMageBook": "StaffOfGrandMage", "HellAxeBook": "HellAxe",
    "GodHammerBook": "GodHammer", "GoldKnifeBook": "GoldKnife",
}
for book, result in RECIPES.items():
    g, c = ITEMS[result][:2]
    ITEMS[book] = ("book-cover", "#d8b878", g, c)

SKILLS = {
    "WarriorHit": ("sword-clash", ORANGE), "WarriorFocus": ("focused-lightning", GOLD), "WarriorCharge": ("charging-bull", RED),
    "RogueFastAttack": ("quick-slash", "#d0e070"), "RogueThrow": ("thrown-daggers", SILVER), "RogueAreaAttack": ("spinning-blades", "#90e060"),
    "MageFrostBolt": ("ice-bolt", CYAN), "MageIceBlock": ("ice-cube", "#a0e8ff"), "MageFrostArea": ("snowflake-2", CYAN),
    "MageFireBall": ("fireball", ORANGE), "MageFireWave": ("fire-wave", "#ff7040"), "MageMeteorStrike": ("meteor-impact", RED),
    "PaladinHolyAttack": ("winged-sword", GOLD), "PaladinHolyEnergy": ("beams-aura", "#fff0a0"), "PaladinGodHeal": ("healing", GREEN),
}

HEROES = {
    "IconFalgrim": ("dwarf-helmet", ORANGE), "IconBelilo": ("hooded-assassin", GREEN), "IconTalven": ("wizard-face", CYAN),
    "IconAgammer": ("warlock-hood", RED), "IconDurak": ("dwarf-king", GOLD),
}

ENEMIES = {
    "Goblin": ("goblin-head", "#9ccc5a"), "BlackGoblin": ("goblin-head", "#707a80"), "Plague": ("boar", "#b0b060"),
    "Skeleton": ("skeleton", BONE), "SkeletonMage": ("raise-skeleton", "#b0a0f0"), "Death": ("grim-reaper", "#c0b0d0"),
    "OrcScout": ("orc-head", "#8ab060"), "OrcWarrior": ("orc-head", "#6a9a40"), "OrcHunter": ("bow-arrow", "#8ab060"),
    "OrcShaman": ("totem-head", "#c0a050"), "Spider": ("spider-alt", "#b080d0"), "GoblinMage": ("goblin-head", PURPLE),
    "OrcWarriorBoss": ("orc-head", RED), "StoneGolemBoss": ("rock-golem", "#b0a090"), "FireGolemBoss": ("rock-golem", ORANGE),
    "IceGolemBoss": ("ice-golem", CYAN), "OrcHunterBoss": ("bow-arrow", RED), "OrcShamanBoss": ("totem-head", RED),
    "DragonFire": ("dragon-head", ORANGE), "DragonIce": ("spiked-dragon-head", CYAN),
}

# Small pictures for the interface (gold and diamond counters, buttons).
INTERFACE = {
    "Gold": ("two-coins", GOLD), "Diamond": ("cut-diamond", "#7fe3ff"), "Inventory": ("knapsack", LEATHER),
    "Heroes": ("dwarf-face", ORANGE), "World": ("treasure-map", "#e0c890"), "Options": ("cog", SILVER),
    "Close": ("cancel", "#f0e0d0"), "Farm": ("wheat", GOLD), "Lock": ("padlock", SILVER), "Shop": ("shop", GOLD),
    "Cauldron": ("cauldron", GREEN), "Anvil": ("anvil", SILVER), "Chest": ("locked-chest", GOLD), "Star": ("round-star", GOLD),
}
