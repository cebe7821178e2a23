#!/usr/bin/env python3
"""Writes the enemies' behaviour graphs (content/Behaviour/<EnemyType>.json), the enemies'
animator (content/Animators/Enemy.json, the humanoid one with the enemy state marks and the
bosses' attack states) and the casters' missiles (content/Objects/ShamanBolt, MageBolt).

One table (KINDS) says how each kind fights; tools/models/make_characters.py reads it too
for the parts of the templates that depend on it (range, arrow pivot, summon point, cast
glow). Run it again after changing the table, then make_characters.py.

Every graph:
  Start      clears the counters, then FindTarget
  FindTarget FindHero writes a living hero of the fight into "Character" -> Chase;
             none left -> Idle (stands for half a second and looks again)
  Chase      walks to "Character" until within the agent's stopping distance (archers and
             casters stop at range) -> the kind's attack; the hero dies -> Idle
  attack     melee: turn, swing "Attack_0", the hit lands 0.35 s in (SetDamageToCharacter)
             archer: turn, "Attack_1", the arrow leaves 0.3 s in (CreateRangedHitObject)
             caster: turn, "Casting" with the cast gauge (CastSpell), "CastReady", bolt
             then waits "WaitTime" and goes back to Chase (which ends at once in range);
             missiles carry "ShotDamage", Damage + 1.5 per level, worked out in Start
  bosses     every third attack is their special: a heavy stunning blow (StunFlyEffect),
             the fire golem's blast, or a summon (SpawnEnemyAction, at most two per boss,
             of the boss's level)
  any state  dead (CheckTargetIsAlive on itself) -> Dead; "IsFrozen" -> Frozen, which
             stops walking and casting until it thaws, then FindTarget
"""
import json
import sys
from collections import OrderedDict
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from emberdeep_tools import CONTENT, run, write_json  # noqa: E402
from emberdeep_tools.enums import enumeration, kinds  # noqa: E402

ENEMY_TYPE = enumeration("EnemyType")
SOUND = enumeration("SoundType")

# kind: (role, Damage, WaitTime, walking speed, stopping distance, special)
#   melee kinds stop within the hero's reach (1 unit) yet clear of both agents' radii
#   (0.35 + 0.35..0.5): crowd avoidance holds agents a little apart, so a kind that stops
#   nearer never arrives, and one that stops farther is never reached by the hero
#   role: melee, archer, caster; special: None, "stun" (heavy stunning blow), "aoe" (fire
#   blast with stun), ("summon", kind)
# Damage is before the 1.5 per level every enemy hit adds, which carries most of the rise
# along the missions (levels 1 to 24); a strike cycle lasts about WaitTime + 0.45 s (a cast
# adds its cast time). Stronger kinds (ENEMY_REFERENCE in make_data.py: health, experience,
# critical chance) hit harder. Mission 0 (three level-1 goblins, 324 health in all) takes a
# new warrior about 100 s of his 5-a-blow strikes; its goblins deal about 1.2 a second each,
# some 150 of his 205 health in all, so he wins it even before he has skills or potions.
KINDS = OrderedDict([
    ("Plague", ("melee", 2, 2.0, 2.6, 0.9, None)),
    ("Goblin", ("melee", 2, 2.0, 2.8, 0.9, None)),
    ("Spider", ("melee", 2, 1.6, 3.2, 0.9, None)),
    ("GoblinMage", ("caster", 4, 2.2, 2.4, 6.0, None)),
    ("BlackGoblin", ("melee", 4, 1.8, 2.8, 0.9, None)),
    ("OrcScout", ("melee", 4, 1.5, 3.2, 0.9, None)),
    ("OrcHunter", ("archer", 5, 2.0, 2.6, 7.0, None)),
    ("OrcWarrior", ("melee", 6, 1.8, 2.4, 0.95, None)),
    ("OrcShaman", ("caster", 6, 2.0, 2.4, 6.0, None)),
    ("Skeleton", ("melee", 6, 1.6, 2.4, 0.95, None)),
    ("SkeletonMage", ("caster", 7, 2.0, 2.4, 6.0, None)),
    ("Death", ("melee", 10, 1.8, 2.6, 1.0, None)),
    ("OrcWarriorBoss", ("melee", 12, 1.9, 2.6, 1.5, "stun")),
    ("StoneGolemBoss", ("melee", 16, 2.2, 2.0, 1.7, "stun")),
    ("OrcHunterBoss", ("archer", 11, 2.2, 2.4, 8.0, ("summon", "OrcScout"))),
    ("FireGolemBoss", ("melee", 18, 2.0, 2.0, 1.7, "aoe")),
    ("IceGolemBoss", ("melee", 20, 2.0, 2.0, 1.7, "stun")),
    ("OrcShamanBoss", ("caster", 18, 2.0, 2.2, 7.0, ("summon", "OrcWarrior"))),
    ("DragonFire", ("melee", 26, 2.0, 2.4, 3.0, "stun")),
    ("DragonIce", ("melee", 28, 2.0, 2.4, 3.0, "stun")),
])

# The casters' missiles and their spell's wind-up (seconds).
MISSILE = {"GoblinMage": "MageBolt", "SkeletonMage": "MageBolt", "OrcShaman": "ShamanBolt", "OrcShamanBoss": "ShamanBolt",
           "OrcHunter": "GoblinArrow", "OrcHunterBoss": "GoblinArrow"}
CAST_TIME = {"GoblinMage": 1.0, "SkeletonMage": 1.2, "OrcShaman": 1.2, "OrcShamanBoss": 1.4}
LEVEL_BONUS = 1.5    # damage per level of every enemy hit (GlobalVariables.DmgPerLevelMultiplier)
HEAVY = 1.6          # a boss's special blow, times its Damage
SPECIAL_EVERY = 3    # attacks between specials
MAX_SUMMONS = 2


def is_orc(kind):
    return "Orc" in kind


def bind(name):
    return {"bind": name}


def cond(type_, **params):
    return dict(type=type_, **params)


def action(type_, **params):
    return dict(type=type_, **params)


def hero_dead():
    return cond("CheckTargetIsAlive", Target=bind("Character"), SuccessValue=False)


def swing_sound(kind):
    if is_orc(kind):
        return action("PlaySound", Sound=SOUND["orc_1"], LastSound=SOUND["orc_4"])
    return action("PlaySound", Sound=SOUND["phy_hit_1"], LastSound=SOUND["phy_hit_3"])


def strike(kind, state, damage, stun=False, extra=()):
    return [action("SetAnimatorBool", parameter="Path", value=False),
            action("LookAtSceneObject", target=bind("Character")),
            action("PlayAnimatorState", state=state, crossFade=0.1),
            swing_sound(kind), *extra,
            action("SetDamageToCharacter", Owner="self", Target=bind("Character"), Damage=damage, DamageDelay=0.35,
                   CriticalChance=0, StunFlyEffect=stun)]


def shot(kind, state="Attack_1"):
    return [action("SetAnimatorBool", parameter="Path", value=False),
            action("LookAtSceneObject", target=bind("Character")),
            action("PlayAnimatorState", state=state, crossFade=0.1),
            action("PlaySound", Sound=SOUND["throw_rogue"]),
            action("CreateRangedHitObject", Owner="self", Target=bind("Character"), Damage=bind("ShotDamage"),
                   CreateDelay=0.3, TemplateName=MISSILE[kind])]


def cast(kind):
    return [action("SetAnimatorBool", parameter="Path", value=False),
            action("LookAtSceneObject", target=bind("Character")),
            action("SetAnimatorBool", parameter="Casting", value=True),
            action("PlaySound", Sound=SOUND["casting"]),
            action("CastSpell", Owner="self", CharacterBar="Canvas", CastTime=CAST_TIME[kind], ParticleObjects=["CastGlow"]),
            action("SetAnimatorBool", parameter="CastReady", value=True),
            action("PlaySound", Sound=SOUND["spell_1"]),
            action("CreateRangedHitObject", Owner="self", Target=bind("Character"), Damage=bind("ShotDamage"),
                   CreateDelay=0.2, TemplateName=MISSILE[kind]),
            action("SetAnimatorBool", parameter="CastReady", value=False),
            action("SetAnimatorBool", parameter="Casting", value=False)]


def recover():
    return [action("Wait", waitTime=bind("WaitTime")), action("SetInt", target=bind("Strikes"), value=1, operation="add")]


def stop_casting():
    return [action("SetAnimatorBool", parameter="Casting", value=False),
            action("SetAnimatorBool", parameter="CastReady", value=False)]


def attack_state(name, actions):
    return {"name": name, "actions": actions,
            "transitions": [{"to": "Idle", "conditions": [hero_dead()]}, {"to": "Chase", "on": "finish"}]}


def graph(kind):
    role, damage, wait, speed, _, special = KINDS[kind]
    attack = {"melee": "Strike", "archer": "Shoot", "caster": "Cast"}[role]
    if role == "melee":
        normal = strike(kind, "Attack_0", bind("Damage"))
    elif role == "archer":
        normal = shot(kind, "HunterBossShot" if kind == "OrcHunterBoss" else "Attack_1")
    else:
        normal = cast(kind)
    chase_ends = []
    specials = []
    every = cond("CompareInt", a=bind("Strikes"), op=">=", b=SPECIAL_EVERY - 1)
    heavy = round(damage * HEAVY, 1)
    if special == "stun":
        state = "WarriorBossCritical" if kind == "OrcWarriorBoss" else "Attack_1"
        chase_ends.append({"to": "Heavy", "on": "success", "conditions": [every]})
        specials.append(attack_state("Heavy", strike(kind, state, heavy, stun=True) + [
            action("SetInt", target=bind("Strikes"), value=0)] + recover()[:1]))
    elif special == "aoe":
        chase_ends.append({"to": "Blast", "on": "success", "conditions": [every]})
        specials.append(attack_state("Blast", strike(kind, "FireGolemAOE", heavy, stun=True, extra=[
            action("PlayParticles", ParticlesMainObject="AOE"), action("PlaySound", Sound=SOUND["aoe"])]) + [
            action("SetInt", target=bind("Strikes"), value=0)] + recover()[:1]))
    elif isinstance(special, tuple):
        summoned = special[1]
        chase_ends.append({"to": "Summon", "on": "success", "conditions": [
            every, cond("CompareInt", a=bind("Summons"), op="<", b=MAX_SUMMONS)]})
        specials.append(attack_state("Summon", [
            action("SetAnimatorBool", parameter="Path", value=False),
            action("SetAnimatorBool", parameter="Casting", value=True),
            action("PlaySound", Sound=SOUND["casting"]),
            action("CastSpell", Owner="self", CharacterBar="Canvas", CastTime=1.0, ParticleObjects=["CastGlow"]),
            action("SpawnEnemyAction", Type=ENEMY_TYPE[summoned], SpawnPoint="SpawnPoint", Level=bind("Level")),
            action("SetInt", target=bind("Summons"), value=1, operation="add"),
            action("SetInt", target=bind("Strikes"), value=0),
            *stop_casting(),
            action("Wait", waitTime=bind("WaitTime"))]))
    if kind == "OrcWarriorBoss":
        normal[2]["state"] = "WarriorBossAttack"
    chase_ends.append({"to": attack, "on": "success"})
    chase_ends.append({"to": "Idle", "on": "failure"})
    states = [
        {"name": "Start", "actions": [action("SetInt", target=bind("Strikes"), value=0),
                                      action("SetInt", target=bind("Summons"), value=0),
                                      # Missiles carry no level bonus of their own: the graph
                                      # adds the one every strike gets.
                                      action("SetFloat", target=bind("ShotDamage"), value=bind("Level")),
                                      action("SetFloat", target=bind("ShotDamage"), value=LEVEL_BONUS, operation="multiply"),
                                      action("SetFloat", target=bind("ShotDamage"), value=bind("Damage"), operation="add")],
         "transitions": [{"to": "FindTarget"}]},
        {"name": "FindTarget", "actions": [action("FindHero", Character=bind("Character"))],
         "transitions": [{"to": "Chase", "on": "success"}, {"to": "Idle", "on": "failure"}]},
        {"name": "Idle", "actions": [action("SetAnimatorBool", parameter="Path", value=False), *stop_casting(),
                                     action("Wait", waitTime=0.5)],
         "transitions": [{"to": "FindTarget"}]},
        {"name": "Chase", "actions": [action("SetAnimatorBool", parameter="Path", value=True),
                                      action("MoveAndLookAtSceneObject", target=bind("Character"), speed=speed)],
         "transitions": [{"to": "Idle", "conditions": [hero_dead()]}] + chase_ends},
        attack_state(attack, normal + recover()),
        *specials,
        {"name": "Frozen", "actions": [action("ResetPath"), action("SetAnimatorBool", parameter="Path", value=False),
                                       *stop_casting()],
         "transitions": [{"to": "FindTarget", "conditions": [cond("CheckBool", value=bind("IsFrozen"), equals=False)]}]},
        {"name": "Dead", "final": True},
    ]
    return OrderedDict([
        ("comment", f"{kind}: {role}{', ' + (special if isinstance(special, str) else 'summons ' + special[1]) if special else ''}."
                    " Written by tools/content/make_enemy_graphs.py (see content/Behaviour/README.md)."),
        ("variables", OrderedDict([
            ("IsFrozen", False), ("Character", {"type": "GameObject", "value": None}),
            ("Damage", float(damage)), ("ShotDamage", float(damage)), ("WaitTime", float(wait)), ("Level", 0),
            ("Strikes", 0), ("Summons", 0)])),
        ("start", "Start"),
        ("anyState", [{"to": "Dead", "conditions": [cond("CheckTargetIsAlive", Target="self", SuccessValue=False)]},
                      {"to": "Frozen", "conditions": [cond("CheckBool", value=bind("IsFrozen"))]}]),
        ("states", states),
    ])


# The enemies' animator: the humanoid controller, its states marked for the enemy, and the
# bosses' own attack states.
MARKS = {"Idle": ["StateFindTarget"], "Run": ["StateFollowTarget"], "Casting": ["StateCasting"],
         "Attack_0": ["StateMeleeAttack"], "Attack_1": ["StateMeleeAttack"]}
BOSS_STATES = [("WarriorBossAttack", "Humanoid/Attack_0", 1.0, "StateWarriorBossMeleeAttack"),
               ("WarriorBossCritical", "Humanoid/Attack_1", 0.8, "StateWarriorBossCritical"),
               ("HunterBossShot", "Humanoid/Attack_1", 1.0, "StateHunterBossRangedAttack"),
               ("FireGolemAOE", "Humanoid/Attack_1", 0.8, "StateFireGolemAOE")]


def enemy_animator():
    humanoid = json.loads((CONTENT / "Animators" / "Humanoid.json").read_text(encoding="utf-8"))
    for s in humanoid["states"]:
        if s["name"] in MARKS:
            s["behaviours"] = MARKS[s["name"]]
    for name, clip, speed, mark in BOSS_STATES:
        humanoid["states"].append(OrderedDict([("name", name), ("clip", clip), ("speed", speed), ("behaviours", [mark])]))
        humanoid["transitions"] += [{"from": name, "to": "Run", "when": ["Path"], "duration": 0.1, "exitTime": 0.8},
                                    {"from": name, "to": "Idle", "duration": 0.15, "exitTime": 1}]
    return humanoid


def bolt(name, core, halo, spark):
    """A glowing ball in a coloured halo, trailing sparks: what the casters throw."""
    def ball(part, radius, colour):
        return {"name": part, "components": [{"type": "MeshRenderer", "mesh": {"shape": "sphere", "radius": radius,
                                                                               "segments": 10, "rings": 7},
                                              "color": colour, "material": "BoltGlow"}]}
    return OrderedDict([
        ("name", name),
        ("components", [{"type": "RangedObject", "Range": 40, "LifeTime": 6}]),
        ("children", [
            ball("Core", 0.55, core), ball("Halo", 0.95, halo),
            {"name": "Effect", "components": [{
                "type": "ParticleSystem", "looping": True, "duration": 1, "rate": 60, "lifetime": [0.25, 0.45],
                "speed": [0.0, 0.4], "size": [0.1, 0.2], "color": spark, "color2": core, "gravity": [0, 0.4, 0],
                "shape": {"type": "sphere", "radius": 0.1}, "sizeOverLife": [[0, 1], [1, 0.1]],
                "colorOverLife": [[0, 1, 1, 1, 0.9], [1, 1, 1, 1, 0]], "maxParticles": 40, "space": "world",
                "blend": "additive"}]}])])


def main():
    odd = set(KINDS) ^ set(kinds("EnemyType"))
    if odd:
        raise SystemExit(f"make_enemy_graphs: KINDS must hold every enemy kind and no other: {sorted(odd)}")
    for kind in KINDS:
        write_json(CONTENT / "Behaviour" / f"{kind}.json", graph(kind))
    write_json(CONTENT / "Animators" / "Enemy.json", enemy_animator())
    write_json(CONTENT / "Objects" / "ShamanBolt.json", bolt("ShamanBolt", "#eaffe0", "#40d050b0", "#a0ff90"))
    write_json(CONTENT / "Objects" / "MageBolt.json", bolt("MageBolt", "#f6e8ff", "#9a40f0b0", "#d8a0ff"))
    print(f"{len(KINDS)} graphs, the enemy animator, 2 missiles")


if __name__ == "__main__":
    run(main)
