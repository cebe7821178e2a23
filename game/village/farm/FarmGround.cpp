/*
 * Keeps a plot's state in two places: mData says what is planted, and the scale of the plant
 * meshes says how far it has grown. Set() picks the look and the full size, the Grow() routine
 * raises the scale and starts the ripe marker, and GetPlant() turns the crop into an inventory
 * item and clears the plot. Ripeness is measured against mMaxSize, so Set() has to run before
 * growth starts or a loaded scale is capped.
 */
#include "game/village/farm/FarmGround.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/Content.h"
#include "game/core/EnumNames.h"
#include "game/creatures/PoolManager.h"
#include "game/player/Player.h"
#include "game/village/farm/Farm.h"
#include "game/village/goods/PanelInfo.h"
#include "game/village/goods/PanelInventory.h"

namespace game {

namespace {
struct SeedLook {
    ItemType seeds;
    float maxSize;
    bool onlyOne;  // only the fifth mesh shows (one big fruit)
};
constexpr SeedLook kSeedLooks[] = {
    {ItemType::PumpkinSeeds, 0.4f, true},   {ItemType::GarlicSeeds, 0.4f, false},
    {ItemType::CarrotSeeds, 0.4f, false},   {ItemType::CornSeeds, 1.0f, false},
    {ItemType::TomatoSeeds, 0.3f, false},   {ItemType::MushroomSeeds, 0.3f, false},
    {ItemType::GinsengSeeds, 0.3f, false},  {ItemType::HealPlantSeeds, 0.4f, false},
    {ItemType::CottonSeeds, 0.5f, false},   {ItemType::BlackLicalSeeds, 0.25f, false},
    {ItemType::RavenHerbSeeds, 0.5f, false}, {ItemType::WolfBushSeeds, 0.4f, false},
    {ItemType::DragonHerbSeeds, 0.8f, true},
};
constexpr std::size_t kFruitMesh = 4;
}  // namespace

// Works on the enum names: PumpkinSeeds loses its last five letters, and Pumpkin is then looked up
// among the entries.
ItemType FarmGround::CropOf(ItemType seeds) {
    std::string name = EnumName(seeds);
    const auto at = name.find("Seeds");
    if (at == std::string::npos) return ItemType::None;
    name.erase(at, 5);
    for (const auto& e : EnumEntries(ItemType{}))
        if (e.name == name) return e.value;
    return ItemType::None;
}

void FarmGround::awake() {
    mAnimator = engine::Handle<engine::Animator>(getComponent<engine::Animator>());
    if (engine::GameObject* p = gameObject().find("Collider/ParticleEnd"))
        mParitcle = engine::Handle<engine::ParticleSystem>(p->getComponent<engine::ParticleSystem>());
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        engine::GameObject* child = gameObject().child(i);
        auto* r = child->getComponent<engine::MeshRenderer>();
        if (!r) continue;
        // Child order matters here: SetActiveOne() picks the fruit by its index, and Size() reads
        // the first entry.
        mPlant.emplace_back(r);
        if (!mMainPlant && child->name() == "MAIN") mMainPlant = engine::Handle<engine::MeshRenderer>(r);
    }
    // An empty plot is one scaled to zero, so it reports size 0 and cannot count as ripe.
    SetPlantScale(0);
}

float FarmGround::Size() const {
    const engine::MeshRenderer* first = mPlant.empty() ? nullptr : mPlant.front().get();
    return first ? first->transform().localScale().x : 0.0f;
}

bool FarmGround::IsReady() const {
    const engine::MeshRenderer* main = mMainPlant.get();
    return main && main->transform().localScale().x >= mMaxSize;
}

void FarmGround::Set(const ItemData* seeds) {
    mData = seeds;
    if (!seeds) return;
    SetPlantMaterial(Content::GetMaterial(EnumName(seeds->Type)));
    // A kind missing from the table keeps the full size and the visible meshes the plot had
    // before; a new plot starts with a full size of 1.
    for (const SeedLook& look : kSeedLooks)
        if (look.seeds == seeds->Type) {
            mMaxSize = look.maxSize;
            SetActiveOne(look.onlyOne);
        }
}

void FarmGround::StartGrow() {
    SetPlantScale(0.1f);
    GrowUp();
    if (Farm* farm = Farm::Instance.get()) farm->HideWhenNoSeeds();
}

void FarmGround::GrowUp() {
    // The earlier routine is stopped so that two of them do not scale the same meshes at once.
    stopRoutine(growing_);
    growing_ = startRoutine(Grow());
}

engine::Routine FarmGround::Grow() {
    if (IsReady()) {
        SetParticle(true);
        co_return;
    }
    float size = 0;
    for (int step = 0; step < kGrowSteps; ++step) {
        co_await engine::Wait(kStepSeconds);
        // Four steps of a quarter of the full size, one second apart: corn, with a full size of
        // 1.0, goes to 0.25, 0.5, 0.75 and 1.0. The tween takes half a second, so it ends before
        // the next step begins.
        size += mMaxSize / kGrowSteps;
        for (auto& h : mPlant)
            if (engine::MeshRenderer* r = h.get()) engine::Tweens::scale(r->transform(), engine::Vec3{size, size, size}, kStepTween);
    }
    SetParticle(true);
}

void FarmGround::GetPlant() {
    const ItemType crop = CropOf(Type());
    PanelInventory* inventory = PanelInventory::Find();
    // Room is checked before anything is cleared, so a refused harvest leaves the plant and its
    // marker as they were.
    if (crop == ItemType::None || !inventory || !inventory->CanAddItem(crop, 1)) {
        PanelInfo::ShowMessage(TranslateState::InventoryIsFull);
        return;
    }
    SetPlantScale(0);
    SetParticle(false);
    if (const engine::Json* puff = Content::GetObject("Puff"))
        if (engine::GameObject* p = PoolManager::Create(puff, transform().position(), &gameObject()))
            p->transform().setLocalPosition({0, 0, -0.2f});
    inventory->AddItem(crop, 1);
    Player::AddFarming();
    // Frees the plot: Farm takes a null mData as ground that can be planted again.
    mData = nullptr;
}

void FarmGround::SetPlantScale(float scale) {
    for (auto& h : mPlant)
        if (engine::MeshRenderer* r = h.get()) r->transform().setLocalScale({scale, scale, scale});
}

void FarmGround::SetPlantMaterial(const std::shared_ptr<engine::Material>& material) {
    for (auto& h : mPlant)
        if (engine::MeshRenderer* r = h.get()) r->material = material;
}

void FarmGround::SetActiveOne(bool one) {
    // With one false, every mesh is switched on again, which a plot needs after a pumpkin or
    // dragon herb hid the others.
    for (std::size_t i = 0; i < mPlant.size(); ++i)
        if (engine::MeshRenderer* r = mPlant[i].get()) r->gameObject().setActive(!one || i == kFruitMesh);
}

void FarmGround::SetParticle(bool state) {
    engine::ParticleSystem* p = mParitcle.get();
    if (!p) return;
    if (state) p->play();
    else p->stop(true, true);
}

void FarmGround::PlayAnimation(const char* state) {
    if (engine::Animator* a = mAnimator.get()) a->play(state);
}

}  // namespace game
