#include "game/combat/Fight.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyGenerator.h"
#include "game/combat/HeroFight.h"
#include "game/combat/hud/WaveInfo.h"
#include "game/core/Content.h"
#include "game/core/EnumNames.h"
#include "game/core/GameEventManager.h"
#include "game/core/HeroData.h"
#include "game/core/ItemType.h"
#include "game/core/Mission.h"
#include "game/core/TutorialFlags.h"
#include "game/core/WorldReturn.h"
#include "game/core/text/Language.h"
#include "game/creatures/PoolManager.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
#include "game/player/Player.h"
#include "game/player/goods/Goods.h"
#include "game/services/GameInput.h"
#include "game/services/GameTables.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/Panel.h"

namespace game {

namespace {

// The enemy a tap hit: the one on the collider's object or above it.
Enemy* EnemyOn(engine::GameObject* object) {
    // The ray may hit a collider on a child object, so the search climbs the parents until one
    // carries an Enemy.
    for (; object; object = object->parent())
        if (Enemy* enemy = object->getComponent<Enemy>()) return enemy;
    return nullptr;
}

// Shared by both endings; a scene without the panel gets a warning in the log and the fight goes
// on to end without it.
void ShowPanel(const char* name) {
    if (Panel* panel = ManagerUI::GetPanelByName(name)) {
        panel->Show();
        return;
    }
    engine::Log::warning(std::string("Fight: no panel ") + name + " in this scene");
}

}  // namespace

void Fight::Set(const std::vector<Wave>& waves, int missionID) {
    mWaves.clear();
    MissionID = missionID;
    // Each wave is copied into its own shared object. The generator writes drawn levels into the
    // records, which must not reach the caller's waves, and its routine needs the wave after it
    // has left mWaves.
    for (const Wave& wave : waves) mWaves.push_back(std::make_shared<Wave>(wave));
    // Kept apart from mWaves, which shrinks as waves start; CurrentWave is the difference of the
    // two.
    MissionWavesCount = static_cast<int>(waves.size());
    EnemyTypes.clear();
    for (const Wave& wave : waves)
        for (const MissionEnemy& record : wave.Enemies) EnemyTypes.push_back(record.Type);
}

void Fight::load(const engine::Json& props) {
    engine::readField(props, "TestMode", TestMode);
    engine::readField(props, "TestModeMissionIndex", TestModeMissionIndex);
    engine::readField(props, "activeHero", activeHero);
    engine::readField(props, "HeroLevel", HeroLevel);
    engine::readField(props, "STR", STR);
    engine::readField(props, "MAG", MAG);
    engine::readField(props, "VIT", VIT);
    engine::readField(props, "CRIT", CRIT);
    engine::readField(props, "PP", PP);
    engine::readField(props, "FP", FP);
    engine::readField(props, "IP", IP);
    engine::readField(props, "Mpow", Mpow);
    engine::readField(props, "Apow", Apow);
}

void Fight::awake() {
    FightRoster::awake();
    instance = engine::Handle<Fight>(this);
    SelectedHero = {};
    Language::Set(Player::Instance().LanguageType);
    // The same tables in the same order as the village (the skill table before the heroes'
    // table, whose rows point into it), so a fight entered first works like one from the map.
    InitGameTables();
    findSceneObjects();
    WorldReturn::FromFight = true;
}

void Fight::findSceneObjects() {
    engine::Scene* scene = gameObject().scene();
    // Called from awake and again from start. What was found the first time is kept, and only
    // empty handles are looked up again.
    if (!mGenerator.get())
        if (engine::GameObject* g = scene ? scene->find("EnemyGenerator") : nullptr)
            mGenerator = engine::Handle<EnemyGenerator>(g->getComponent<EnemyGenerator>());
    if (!mTeamHolder.get())
        if (engine::GameObject* team = scene ? scene->find("Team") : nullptr) {
            mTeamHolder = engine::Handle<engine::GameObject>(team);
            // The places are rebuilt together with the holder, so a second search does not list
            // them twice.
            mHeroHolder.clear();
            for (std::size_t i = 0; i < team->childCount(); ++i) mHeroHolder.emplace_back(team->child(i));
        }
}

void Fight::start() {
    // The saved game first: the hero record the team is made from comes with it.
    GameEventManager::Dispatch(GameEventManager::Event::RequestLoadData);
    // A fight entered first (from the command line) learns the player's language only now.
    if (Language::Current() != Player::Instance().LanguageType) Language::Set(Player::Instance().LanguageType);
    findSceneObjects();
    if (!mGenerator.get()) engine::Log::error("Fight: the scene has no EnemyGenerator");
    // The order matters. The test mode replaces the loaded state, so it follows the load; it sets
    // the active hero, so it precedes CreateTeam; its figures need the finished fighter, so they
    // come after.
    if (TestMode) prepareTestMode();
    CreateTeam();
    if (TestMode) applyTestModeHero();
    // Read after the test figures are applied and before the first wave, because a hunt draws its
    // enemy levels from it.
    if (!mHero.empty())
        if (const HeroFight* first = mHero.front().get()) StartHeroLevel = first->Level;
    SetNextWave();
}

void Fight::prepareTestMode() {
    TutorialFlags::Instance().IsActive = false;
    HeroData::Init();
    Hero::Init();
    Mission::Init();
    Team::Instance() = Team{};
    Team::Instance().ActiveHero = activeHero;
    if (Hero* hero = Hero::Get(activeHero))
        for (ISkill* skill : hero->Skill)
            if (skill) skill->SetLevel(0);
    if (const Mission* mission = Mission::GetMission(TestModeMissionIndex - 1)) Set(mission->Waves, TestModeMissionIndex);
    Goods::Instance().Inventory.Add(ItemType::SmallHealthPotion, 10);
}

void Fight::applyTestModeHero() {
    HeroFight* fighter = mHero.empty() ? nullptr : mHero.front().get();
    Hero* hero = fighter ? fighter->mHero : nullptr;
    if (!hero) return;
    hero->Level = HeroLevel;
    hero->STR = STR;
    hero->MAG = MAG;
    hero->VIT = VIT;
    hero->CRIT = CRIT;
    hero->PP = PP;
    hero->FP = FP;
    hero->IP = IP;
    hero->MPow = Mpow;
    hero->APow = Apow;
    // CreateTeam has already prepared the fighter from the old figures, so it is prepared again
    // from the changed record.
    fighter->Set(*hero);
    engine::Log::error("Health: " + std::to_string(hero->Health()) + " Damage: " + std::to_string(hero->AttackPower()));
}

void Fight::onEnable() {
    // The callback holds a handle instead of the raw pointer, so an event that arrives after this
    // object is gone finds nothing and does nothing.
    engine::Handle<Fight> self(this);
    mOnChangeCharacter = GameEventManager::Subscribe(GameEventManager::Event::ClickChangeCharacterButton, [self] {
        if (Fight* f = self.get()) f->OnClickChangeCharacter();
    });
}

void Fight::onDisable() { mOnChangeCharacter.reset(); }

void Fight::onDestroy() {
    FightRoster::onDestroy();
    // The statics are cleared only if they are this fight's or already dead; a newer fight that
    // has registered itself keeps its own.
    if (instance.get() == this || !instance.get()) {
        instance = {};
        SelectedHero = {};
    }
}

bool Fight::IsWaveDestroyed() const {
    const EnemyGenerator* generator = mGenerator.get();
    // Tested first because the list alone can mislead: if the first of three enemies dies before
    // the second appears, nobody lives but the wave is not over.
    if (generator && generator->IsSpawning()) return false;
    return std::none_of(mEnemies.begin(), mEnemies.end(), [](const engine::Handle<Enemy>& e) { return e.get() != nullptr; });
}

// Of three waves with two still waiting, 3 - 2 = 1, so the first is running.
int Fight::CurrentWave() const { return MissionWavesCount - static_cast<int>(mWaves.size()); }

std::string Fight::WaveText() const {
    return std::to_string(CurrentWave()) + "/" + std::to_string(MissionWavesCount);
}

void Fight::SetNextWave() {
    // A battle map opened without a request (no waves at all) is never won.
    if (MissionWavesCount == 0 || IsFinished() || !IsWaveDestroyed()) return;
    mEnemies.clear();  // only handles of enemies already gone are left
    EnemyGenerator* generator = mGenerator.get();
    if (!generator) return;  // nothing can spawn here, so nothing is won either (logged at start)
    if (!mWaves.empty()) {
        if (WaveInfo* counter = WaveInfo::Find()) counter->SetWaveInfo(static_cast<int>(mWaves.size()), MissionWavesCount);
        std::shared_ptr<Wave> wave = mWaves.front();
        mWaves.erase(mWaves.begin());
        generator->SpawnWave(std::move(wave), MissionID == -1);
        return;
    }
    Finish();
    startRoutine(ShowDelay());
}

engine::Routine Fight::ShowDelay() {
    co_await engine::Wait(kVictoryPanelDelay);
    ShowPanel("PanelBeforeEnd");
}

void Fight::CreateTeam() {
    const HeroType type = Team::Instance().ActiveHero;
    Hero* record = Hero::Get(type);
    if (!record) {
        engine::Log::error("Fight: there is no active hero to fight with");
        return;
    }
    // Without a hero place in the scene the hero is created with no parent.
    engine::GameObject* holder = mHeroHolder.empty() ? nullptr : mHeroHolder.front().get();
    const engine::Json* heroTemplate = Content::GetObject("Hero/" + EnumName(type));
    engine::GameObject* object = PoolManager::Create(heroTemplate, {0, 0, 0}, holder);
    if (!object) return;  // the lookup has said what is missing
    HeroFight* hero = object->getComponent<HeroFight>();
    // A template that does not carry the component gets it here, so the hero can be prepared
    // either way.
    if (!hero) hero = &object->addComponent<HeroFight>();
    hero->Set(*record);
    // Added before the selection, because SelectHero marks only heroes found in this list.
    mHero.emplace_back(hero);
    SelectHero(hero);
    // A mage's bolts are made ready with him: two are in the air at most.
    if (record->mData && record->mData->AttacksFromAfar())
        PoolManager::Reserve(Content::GetObject("NormalCasterAttack"), 2 * static_cast<int>(mHero.size()));
}

void Fight::SelectHero(HeroFight* hero) {
    SelectedHero = engine::Handle<HeroFight>(hero);
    // All heroes are told, so the mark leaves the previous one; a null argument unmarks everyone.
    for (const engine::Handle<HeroFight>& h : mHero)
        if (HeroFight* each = h.get()) each->SetSelected(each == hero);
}

HeroFight* Fight::GetRandomHero() {
    Fight* fight = instance.get();
    if (!fight) return nullptr;
    // Counted, then drawn: the enemies ask often, and nothing is allocated for it.
    const auto living = [](const engine::Handle<HeroFight>& h) { return h.get() != nullptr; };
    int count = static_cast<int>(std::count_if(fight->mHero.begin(), fight->mHero.end(), living));
    if (count == 0) return nullptr;
    // The pick counts down over living heroes only, since a dead handle fails the test before the
    // decrement. With A, a dead handle and C, the count is 2; a pick of 1 passes A, skips the dead
    // one and returns C.
    int pick = engine::Random::range(0, count);
    for (const engine::Handle<HeroFight>& h : fight->mHero)
        if (HeroFight* hero = h.get(); hero && pick-- == 0) return hero;
    return nullptr;
}

Character* Fight::RandomHero() { return GetRandomHero(); }

const Character* Fight::HeroAt(std::size_t i) const { return i < mHero.size() ? mHero[i].get() : nullptr; }

void Fight::RemoveHero(HeroFight& hero) {
    std::erase_if(mHero, [&](const engine::Handle<HeroFight>& h) { return !h.get() || h.get() == &hero; });
    if (SelectedHero.get() == &hero) SelectedHero = mHero.empty() ? engine::Handle<HeroFight>{} : mHero.front();
    if (!mHero.empty()) return;
    // The last hero fell: the failure panel at once, and nothing more spawns or hits. (A fight
    // already won cannot get here: once it has ended no hit lands, so no hero falls.)
    Finish();
    ShowPanel("PanelMissionFailed");
}

void Fight::AddExperienceForHeroes() {
    for (const engine::Handle<HeroFight>& h : mHero)
        if (HeroFight* hero = h.get()) hero->AddExperience(static_cast<float>(mExperience));
    // The sum is spent here, so a second call adds nothing: two heroes and a sum of 50 give each
    // 50, once.
    mExperience = 0;
}

void Fight::OnClickChangeCharacter() {
    // With fewer than two heroes there is nobody to change to. Otherwise the choice alternates
    // between the first two in the list.
    if (mHero.size() < 2) return;
    HeroFight* first = mHero[0].get();
    SelectHero(SelectedHero.get() == first ? mHero[1].get() : first);
}

void Fight::update() {
    if (FightInputActive) HandleInput();
}

void Fight::HandleInput() {
    // Checked on the press and while it is held, so a finger that slides onto the interface is
    // also remembered, and its release gives no order wherever it happens.
    if ((GameInput::InputDown() || GameInput::InputIsDown()) && GameInput::IsOverUI()) {
        mDownOverUI = true;
        return;
    }
    if (!GameInput::InputUp()) return;
    if (mDownOverUI) {
        // A press that began on the interface never commands the hero.
        mDownOverUI = false;
        return;
    }
    // A tap whose ray meets no collider gives no order.
    const auto hit = engine::Physics::raycastFromScreen(GameInput::InputPosition());
    if (!hit) return;
    Enemy* enemy = EnemyOn(hit->gameObject());
    HeroFight* hero = SelectedHero.get();
    // A stunned hero ignores the tap; it is dropped, not kept for later.
    if (!hero || hero->Stunned()) return;
    engine::NavMeshAgent* agent = hero->NavigationAgent.get();
    if (!hero->Blocked()) {
        if (enemy) {
            if (enemy->IsAlive()) hero->SetTarget(enemy);
            // The return also covers a dead enemy, so a tap on a body is not taken as a walk to
            // that spot.
            return;
        }
        if (GameInput::IsOverUI()) return;
        // The current skill is stopped before the walk is ordered, and only for a hero who is not
        // blocked.
        hero->StopUsingSkill(true);
    }
    // Letting go of the target sets the melee reach as stopping distance; a walk goes all
    // the way to the tapped point.
    hero->SetTarget(nullptr);
    if (agent) agent->setStoppingDistance(0);
    hero->MoveTo(hit->point);
    hero->PlayAnimation("Run", 0);
}

}  // namespace game
