/*
 * Fills the summary of a won fight from its heroes, pays the win and leads the player out. Awake
 * looks up the scene parts, Set binds the heroes to the blocks and pays them, and update then
 * redraws the bars from the heroes' own experience. The part handles, mShown, mHeroes and
 * mLevelUpIds share one index, so entry i of each belongs to the same block. OK passes CanClose,
 * requests the save and loads the next scene, while onDestroy takes back the level-up callbacks.
 */
#include "game/world/results/PanelEndMission.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/storage/Analytics.h"
#include "game/combat/Fight.h"
#include "game/combat/HeroFight.h"
#include "game/core/EnumNames.h"
#include "game/core/GameEventManager.h"
#include "game/core/text/Language.h"
#include "game/heroes/Hero.h"
#include "game/player/Player.h"
#include "game/services/Audio.h"
#include "game/ui/FadeInOutScreen.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"

namespace game {

namespace {

const char* kBlocks[PanelEndMission::MaxHeroes] = {"Heroes/Hero1", "Heroes/Hero2"};

engine::ui::Text* Line(const engine::Handle<engine::GameObject>& details, const char* name) {
    engine::GameObject* d = details.get();
    engine::GameObject* o = d ? d->find(name) : nullptr;
    return o ? o->getComponent<engine::ui::Text>() : nullptr;
}

// The portrait sits directly under its "HeroN" object and the details hang below the portrait, so
// switching this parent off hides the whole block.
engine::GameObject* Block(const engine::Handle<engine::ui::Image>& portrait) {
    engine::ui::Image* image = portrait.get();
    return image ? image->gameObject().parent() : nullptr;
}

// A damage sum the way a player reads it: "152", "152.5".
std::string Decimal(float value) {
    char buffer[32];
    // Without a format argument to_chars writes the shortest digits that read back as the same
    // float, so 152.0 gives "152" with no trailing zeros. It adds no terminator, hence the string
    // is built from the two pointers.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return {buffer, end};
}

}  // namespace

void PanelEndMission::Awake() {
    Panel::Awake();
    engine::GameObject& self = gameObject();
    for (int i = 0; i < MaxHeroes; ++i) {
        const std::string block = kBlocks[i];
        _rawImage[i] = engine::Handle(FindPart<engine::ui::Image>(self, block + "/Character"));
        _sliderExp[i] = engine::Handle(FindPart<engine::ui::Slider>(self, block + "/Character/Details/SliderExp"));
        _details[i] = engine::Handle(FindChild(self, block + "/Character/Details"));
        // "Falgrim (Charakterstufe 12)" is wider than the line: it shrinks rather than
        // wrapping onto the damage line below it.
        if (engine::ui::Text* name = Line(_details[i], "Name")) {
            name->bestFit = true;
            name->bestFitMinSize = 14;
        }
    }
    _btnOk = engine::Handle(FindPart<engine::ui::Button>(self, "Ok"));
    if (auto* ok = _btnOk.get())
        ok->onClick.add([h = engine::Handle<PanelEndMission>(this)] {
            if (PanelEndMission* p = h.get()) p->onOk();
        });
    SetPosition({0, -40});
    mLine.reserve(64);
}

void PanelEndMission::Start() {
    const std::string experience = Language::GetString(TranslateState::Experience);
    for (auto& details : _details)
        if (engine::ui::Text* bonus = Line(details, "ExpBonus")) bonus->setText(experience);
    if (auto* title = FindPart<engine::ui::Text>(gameObject(), "Title/Text"))
        title->setText(Language::GetString(TranslateState::EndMissionTitle));
    if (auto* info = FindPart<engine::ui::Text>(gameObject(), "Info")) info->setText(Language::GetString(TranslateState::Win));
}

void PanelEndMission::Set() {
    // A second pass would pay the experience again and register further level-up callbacks, whose
    // ids would overwrite the ones needed to remove the first.
    if (mSet) return;
    mSet = true;
    ManagerUI::Set3DRenderer(true);
    Fight* fight = Fight::instance.get();
    // Packed without gaps: a hero whose handle no longer resolves is skipped, so if only the
    // fight's second hero is left, that hero takes block 0 and block 1 stays hidden.
    std::vector<HeroFight*> alive;
    if (fight)
        for (auto& h : fight->mHero)
            if (HeroFight* hero = h.get(); hero && hero->mHero && static_cast<int>(alive.size()) < MaxHeroes) alive.push_back(hero);
    if (engine::ui::RectTransform* rect = mRect.get()) SetSize(rect->size().x, alive.size() == 1 ? OneHeroHeight : TwoHeroesHeight);

    for (auto& portrait : _rawImage)
        if (engine::GameObject* block = Block(portrait)) block->setActive(false);
    const int experience = fight ? fight->FightExperienceSum() : 0;
    for (std::size_t i = 0; i < alive.size(); ++i) {
        HeroFight& fighter = *alive[i];
        Hero& hero = *fighter.mHero;
        mShown[i] = engine::Handle(&fighter);
        mHeroes[i] = &hero;
        if (engine::GameObject* block = Block(_rawImage[i])) block->setActive(true);
        if (engine::ui::Image* portrait = _rawImage[i].get()) portrait->setSprite("RenderTextures/" + EnumName(hero.mData->mType));
        // Registered before the experience is paid at the end of Set, so a level gained from that
        // payment already reaches OnLevelUp. The id is kept because removal needs it.
        mLevelUpIds[i] = hero.AddLevelUp([h = engine::Handle<PanelEndMission>(this)] {
            if (PanelEndMission* p = h.get()) p->OnLevelUp();
        });
        fillName(static_cast<int>(i));
        if (engine::ui::Text* t = Line(_details[i], "Damage"))
            t->setText(Language::GetString(TranslateState::Damage) + ": " + Decimal(fighter.TotalAddedFightDamage));
        if (engine::ui::Text* t = Line(_details[i], "Kills"))
            t->setText(Language::GetString(TranslateState::Kills) + ": " + std::to_string(fighter.Kills));
        if (engine::ui::Text* t = Line(_details[i], "Exp"))
            t->setText(Language::GetString(TranslateState::Experience) + ": " + std::to_string(experience));
        if (engine::ui::Slider* bar = _sliderExp[i].get()) bar->setValue(hero.ExperienceNormalized());
    }
    // The win is paid here, at once: the experience and the mission counter reach the next
    // save together, whether the player presses OK or leaves the game on this screen.
    if (fight) fight->AddExperienceForHeroes();
    CountWin(Fight::MissionID, Player::Instance());
}

void PanelEndMission::fillName(int block) {
    const Hero* hero = mHeroes[static_cast<std::size_t>(block)];
    engine::ui::Text* name = Line(_details[static_cast<std::size_t>(block)], "Name");
    if (!hero || !name) return;
    mLine = EnumName(hero->mData->mType);
    mLine += " (";
    mLine += Language::GetString(TranslateState::Level);
    mLine += ' ';
    mLine += std::to_string(hero->Level);
    mLine += ')';
    name->setText(mLine);
}

// The callback does not tell which hero rose, so both names are rewritten; fillName returns early
// for a block without a hero.
void PanelEndMission::OnLevelUp() {
    for (int i = 0; i < MaxHeroes; ++i) fillName(i);
}

// Looks only at heroes that still resolve: an unused block, or a fighter that is gone, does not
// hold the panel open.
bool PanelEndMission::CanClose() const {
    for (const auto& h : mShown)
        if (const HeroFight* hero = h.get(); hero && hero->IsExperienceRoutineActive) return false;
    return true;
}

// Polls instead of waiting for events: the bar follows the hero's experience as it changes, and OK
// becomes usable on the first update after the last experience routine ends.
void PanelEndMission::update() {
    for (std::size_t i = 0; i < MaxHeroes; ++i)
        if (const Hero* hero = mHeroes[i])
            if (engine::ui::Slider* bar = _sliderExp[i].get()) bar->setValue(hero->ExperienceNormalized());
    SetButtonUsable(_btnOk.get(), !mClosing && CanClose());
}

// With the counter at 3, winning mission 3 raises it to 4; winning mission 3 again finds 3 < 4, so
// nothing is sent and the counter stays.
bool PanelEndMission::CountWin(int missionID, Player& player) {
    if (missionID < 0 || missionID < player.Mission) return false;
    engine::Analytics::send("LevelCompleted_" + std::to_string(missionID));
    player.Mission = missionID + 1;
    return true;
}

std::string PanelEndMission::ReturnScene() {
    if (engine::Engine::exists() && engine::Engine::get().resources().exists("Scenes/World")) return "World";
    return "City";
}

void PanelEndMission::LeaveFight() {
    // Asked once and kept, so that the music and the loaded scene cannot disagree.
    const std::string scene = ReturnScene();
    Audio::ChangeMusicFadeOut(scene == "World" ? SoundType::world_sea : SoundType::CityBackground);
    FadeInOutScreen::LoadScene(scene);
}

void PanelEndMission::onOk() {
    if (mClosing || !CanClose()) return;
    // Set before the save and the load, so a second press stops at the check above. update reads
    // it too and keeps the button unusable while the scene is being left.
    mClosing = true;
    SetButtonUsable(_btnOk.get(), false);
    GameEventManager::Dispatch(GameEventManager::Event::RequestSaveData);
    LeaveFight();
}

void PanelEndMission::clearLevelUps() {
    // mHeroes decides whether an id counts, since unused entries of mLevelUpIds are just 0.
    // Nulling the hero makes a repeated call do nothing.
    for (std::size_t i = 0; i < MaxHeroes; ++i)
        if (Hero* hero = mHeroes[i]) {
            hero->RemoveLevelUp(mLevelUpIds[i]);
            mHeroes[i] = nullptr;
        }
}

void PanelEndMission::onDestroy() { clearLevelUps(); }

}  // namespace game
