/*
 * Runs the hair variant from choosing a song to the end of the run. BuildLevel lays the road and
 * adds two components: one moves the runner by the clock, steers her body and puts out the chart's
 * items, the other turns what her body meets into pick-ups and changes of state. The player
 * controller's state ties them together: contacts change it, while movement, pausing and IsOver
 * read it. BuildLevel comes before Start, because it connects the finger, the contacts and the
 * finish that the run relies on.
 */
#include "legacy_modes/hair_runner/hair_mode.hpp"

#include "content/sound_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/tween.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/text.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/virtual_camera.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "framework/tables/table_parser.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/my_input_manager.hpp"
#include "gameplay/run/run_windows.hpp"
#include "legacy_modes/hair_runner/character.hpp"
#include "legacy_modes/hair_runner/cm_camera_manager.hpp"
#include "legacy_modes/hair_runner/const_data.hpp"
#include "legacy_modes/hair_runner/end_trail_hair.hpp"
#include "legacy_modes/hair_runner/hair_manager.hpp"
#include "legacy_modes/hair_runner/hazards.hpp"
#include "legacy_modes/hair_runner/item_pool.hpp"
#include "legacy_modes/hair_runner/my_timer.hpp"
#include "legacy_modes/hair_runner/player_controller.hpp"
#include "legacy_modes/hair_runner/power_ups.hpp"
#include "legacy_modes/hair_runner/score_board.hpp"
#include "legacy_modes/hair_runner/spawn_item.hpp"
#include "screens/run/revive_wnd.hpp"

namespace game::hair {
namespace {

// The initialiser does the registering, so the mode is known as "hair" without a call from
// elsewhere.
const bool kRegistered = RunMode::Register<HairMode>("hair");

using State = PlayerController::EPlayerState;

PlayerController* Controller() { return PlayerController::Instance; }

SceneObject* Body() { return Controller() ? Controller()->GetControllerPlayer() : nullptr; }

void PlayMusicFrom(double seconds) {
    if (const SongPtr song = GameManager::Instance().CurrentSongData()) {
        SoundManager::Instance().PlayMusic(song->File, seconds, false);
    }
}

/// Where the boards stand beside the finish, from the finish road's origin.
constexpr Vec3 kBoardsFromFinish{1.7f, -0.7f, 12.1f};

constexpr int kEndCameraPriority = 100;

/// The colour of the road's hair, which hers takes on.
constexpr int kRunColour = 1;

/// How many of the rows just come due are placed in one frame.
constexpr int kRowsPerFrame = 8;

/// The stretch of road that is shown, from behind her to ahead of her.
constexpr float kRoadBehind = 10;
constexpr float kRoadAhead = 64;

/// What her body meets, and what each thing does to the run.
class HairBodyContacts final : public Component {
    // Pick-ups count in whatever state she is, but a hole or the finish only while she runs, so a
    // second contact cannot start a fall again. LieDown is taken only after Final, which keeps the
    // order Run, Final, LieDown that ends the run.
    void OnTriggerEnter(Collider& other) override {
        PlayerController* controller = Controller();
        if (!controller) return;
        const std::string& tag = other.Object().Tag();
        const bool running = controller->PlayerState() == State::Run;
        if (tag == ConstData::AddHairTag) return Collect(other.Object(), *controller);
        if (tag == ConstData::MagnetTag) return StartMagnet(other.Object(), *controller);
        if (tag == ConstData::DoubleHair) return StartDoubleHair(other.Object());
        if (tag == ConstData::HoleTag && running) return controller->SetPlayerState(State::Fall);
        if (tag == ConstData::Final && running) return controller->SetPlayerState(State::Final);
        if (tag == ConstData::LieDown && controller->PlayerState() == State::Final) {
            controller->SetPlayerState(State::LieDown);
        }
    }

    static void Collect(SceneObject& item, PlayerController& controller) {
        if (!controller.CharacterSc) return;
        // Growth is measured, not assumed: double hair may add 2, and full chains add 0. From a
        // longest chain of 7 with double hair, the length becomes 9, so 2 are counted and the
        // score is worked out as 45, from the whole length and not from the gain.
        const int before = controller.CharacterSc->HairLength();
        controller.CharacterSc->ExecuteAddHair(1);
        const int grown = controller.CharacterSc->HairLength() - before;
        GameManager::Instance().AddHairCount(grown);
        GameManager::Instance().SetScore(controller.CharacterSc->HairLength() * ConstData::SingleHairScore);
        SoundManager::Instance().PlaySound("heart", 1);
        ItemPool::Return(item);
    }

    void StartMagnet(SceneObject& item, PlayerController& controller) {
        GameManager::Instance().SetIsMagnet(true);
        controller.AutoRunMagnet = true;
        controller.ShowMagnetEffct();
        // A magnet met while another still works replaces its countdown. Otherwise the older timer
        // would end the effect too early for the new one.
        MyTimer::GetInstance().DeleteTimer(m_magnet);
        m_magnet = MyTimer::GetInstance().StartTimer(ConstData::MagnetTime, ConstData::MagnetTime, *this,
                                                     [](TimerHandler&, const TimeEventArgs&) {
                                                         ColliderDecide::EndAutoRunMagnet();
                                                         ColliderDecide::EndMagnet();
                                                         if (Controller()) Controller()->HideMagnetEffect();
                                                     });
        ItemPool::Return(item);
    }

    void StartDoubleHair(SceneObject& item) {
        GameManager::Instance().SetIsDoubleHair(true);
        // As with the magnet, the earlier countdown goes first, so the time runs from the latest
        // pick-up.
        MyTimer::GetInstance().DeleteTimer(m_doubleHair);
        m_doubleHair = MyTimer::GetInstance().StartTimer(ConstData::DoubleHairTime, ConstData::DoubleHairTime, *this,
                                                         [](TimerHandler&, const TimeEventArgs&) {
                                                             if (Controller()) Controller()->ClearDoubleHair();
                                                         });
        ItemPool::Return(item);
    }

    /// Their callbacks end with this component; the countdowns stay with the level's timer, inert.
    TimerPtr m_magnet;
    TimerPtr m_doubleHair;
};

/// Moves her along with the clock, lets the finger steer her, and puts out the items of the rows that come due.
class HairRunStep final : public Component {
public:
    // The drag comes as a fraction of the screen and moves only the body's local x, held within
    // the lane limits on both sides. Progress along the road belongs to the parent runner, so the
    // two never write the same position. Auto-run shuts the finger out.
    void Steer(float screens) {
        SceneObject* body = Body();
        if (!body || !Running() || MyDataManager::isAutoRun) return;
        const Vec3 at = body->LocalPosition();
        body->SetLocalPosition(
            {Clamp(at.x + screens * HairMode::kUnitsPerScreen, -HairMode::kLaneLimit, HairMode::kLaneLimit), at.y,
             at.z});
    }

private:
    static bool Running() {
        const GameController* clock = GameController::Find();
        const PlayerController* controller = Controller();
        // Final counts as moving, so that she runs on over the finish until she lies down.
        const bool moving =
            controller && (controller->PlayerState() == State::Run || controller->PlayerState() == State::Final);
        return moving && clock && clock->IsPlay && !GameManager::Instance().PauseGame;
    }

    void Update(float) override {
        // Items and road are looked after before the Running check, so they are also in place
        // while she stands still, such as before the start.
        PlaceDueItems();
        ShowRoadNearby();
        if (!Running()) return;
        MyInputManager::Instance().MyUpdate();
        if (MyDataManager::isAutoRun) AutoRun();
        // The position is worked out from the clock and not added up frame by frame, so slow
        // frames cannot make her drift from the chart's times. At a speed of 8, for example, 12
        // seconds put her at 96.
        const double z = GameController::Instance().GameTimer * PlayerController::Player_Speed;
        const Vec3 at = Object().Position();
        Object().SetPosition({at.x, at.y, static_cast<float>(z)});
    }

    /// The developer's auto-run steers her by the chart, a row at a time, in place of the finger.
    static void AutoRun() {
        PlayerController* controller = Controller();
        const State state = controller->PlayerState();
        if (state == State::Run || state == State::Swing) controller->AutoRun(state);
    }

    /// Only the pieces near her are drawn; the level is long, and most of it is far away.
    void ShowRoadNearby() {
        const SpawnItem* spawner = SpawnItem::Instance;
        if (!spawner) return;
        const float z = Object().Position().z;
        for (const auto& piece : spawner->LaidPieces) {
            if (!piece) continue;
            const float at = piece->Position().z;
            // With her at 100, pieces whose origin lies between 90 and 164 are shown. The next
            // line touches only those whose state changes.
            const bool near = at > z - kRoadBehind && at < z + kRoadAhead;
            if (piece->ActiveSelf() != near) piece->SetActive(near);
        }
    }

    void PlaceDueItems() {
        SpawnItem* spawner = SpawnItem::Instance;
        PlayerController* controller = Controller();
        if (!spawner || !controller) return;
        const auto& rows = controller->Notes();
        const auto [from, to] = spawner->CreateItem(rows);
        // The end of the due rows never moves back, even if a later call answers with a smaller
        // one.
        m_due = std::max(m_due, to);
        // m_next only goes forward, so a row is placed once. The limit spreads a rush over several
        // frames: 20 rows due together are placed as 8, 8 and 4.
        for (int placed = 0; m_next < m_due && placed < kRowsPerFrame; ++m_next, ++placed) {
            Place(*spawner, *rows[static_cast<size_t>(m_next)]);
        }
    }

    static void Place(SpawnItem& spawner, const NoteData& row) {
        GameController* clock = GameController::Find();
        SceneObject* parent = clock ? clock->NeedRecyleContent.Get() : nullptr;
        const auto cells = Split(row.Line, ",");
        for (int slot = 0; slot < static_cast<int>(cells.size()); ++slot) {
            // A cell's place in the line is its slot: "1,0,2" fills slots 0, 1 and 2 with those
            // codes. Text that is not a number reads as 0.
            const auto code = static_cast<EItemType>(TryParseInt(cells[static_cast<size_t>(slot)]).value_or(0));
            // Holes are part of the road and were given to the spawner by QueueHoles, so they are
            // not items to put out here.
            if (code == EItemType::None || code == EItemType::Hole) continue;
            const Template item = spawner.GetEntityByEItemType(code);
            if (!item) continue;
            ItemPool::Take(item, parent, spawner.GetItemPos(slot, row.StartTime, code));
        }
    }

    int m_next = 0;
    int m_due = 0;
};

}  // namespace

SongPtr HairMode::SongFor(SongPtr requested) {
    // A requested song stays if it has a chart in the resources. Otherwise the mode's own song
    // takes its place, and if that is not in the table either, the request goes back as it came,
    // null included.
    if (requested && Resources::Find("Notes/" + ChartName(*requested))) return requested;
    for (const SongPtr& song : SongDataManager::Instance().GetSongsBySortId()) {
        if (song->Note == kOwnSong) return song;
    }
    return requested;
}

TextAsset HairMode::PrepareChart(SongData&, TextAsset chart) {
    // Looking for the two names is a cheap test that turns other kinds of chart away before
    // parsing. What passes must still yield at least one row; null means refused.
    if (!chart || chart->find("Stair") == std::string::npos || chart->find("Line") == std::string::npos) return nullptr;
    return TableParser::ParseValue<NoteData>(*chart).empty() ? nullptr : chart;
}

Routine HairMode::BuildLevel(Component& host) {
    // Gives the scene's components a frame to come up before their instances are read.
    co_await NextFrame{};
    PlayerController* controller = Controller();
    SpawnItem* spawner = SpawnItem::Instance;
    GameController& clock = GameController::Instance();
    if (!controller || !spawner) {
        Log::Error("The hair runner's scene lacks its runner or its spawner");
        co_return;
    }
    const auto& rows = controller->Notes();
    // The last row sets the end, so the rows have to be in order of time. An empty chart ends at
    // 0.
    clock.SongEndTime = rows.empty() ? 0 : rows.back()->StartTime;
    spawner->QueueHoles(rows);
    RoutineHandle road = host.Start(spawner->SpawnRoad());
    // The road has to be finished first, since the boards and the trailing hair below are both
    // placed from CurrentRoadFinish.
    co_await road;

    if (ScoreBoard* boards = ScoreBoard::Instance; boards && spawner->CurrentRoadFinish) {
        boards->Object().SetPosition(spawner->CurrentRoadFinish->Position() + kBoardsFromFinish);
        boards->StartSpawnBoard();
    }
    if (controller->endTrailHair && spawner->CurrentRoadFinish) {
        SceneObject& trail = controller->endTrailHair->Object();
        const Vec3 at = trail.Position();
        // Only z changes, so the hair hangs level with the boards along the road but keeps its own
        // side and height.
        trail.SetPosition({at.x, at.y, spawner->CurrentRoadFinish->Position().z + kBoardsFromFinish.z});
    }

    SceneObject& runner = controller->Object();
    HairRunStep& step = runner.GetOrAdd<HairRunStep>();
    if (SceneObject* body = Body()) body->GetOrAdd<HairBodyContacts>();
    MyInputManager::Instance().SetDragHandler({step, [&step](float screens) { step.Steer(screens); }});
    SawColldierDecide::MetBareHead.Connect(step, [] {
        // Taken only from Run, so a saw met during a fall or at the finish changes nothing.
        if (Controller() && Controller()->PlayerState() == State::Run) Controller()->SetPlayerState(State::Bareheaded);
    });
    clock.HairUnfolding.Connect(step, [] {
        PlayerController* runnerNow = Controller();
        if (!runnerNow || !runnerNow->endTrailHair) return;
        // The last camera watches the tip of the hair go down the boards, unless it pans to the best score.
        if (CMCameraManager* cameras = CMCameraManager::Instance; cameras && cameras->LastCamera()) {
            const auto& nodes = runnerNow->endTrailHair->AllHair101Node;
            // The camera has to follow the tip before UnfoldHair is called, because the later pan
            // to the best score sets out from whatever this camera follows.
            if (!nodes.empty()) cameras->LastCamera()->follow = nodes.back();
            cameras->LastCamera()->SetPriority(kEndCameraPriority);
        }
        runnerNow->endTrailHair->UnfoldHair(GameManager::Instance().Score);
    });
    // Keeps the build going for one frame more than there are boards, after StartSpawnBoard has
    // been called.
    for (int frame = 0; frame < ScoreBoard::kBoardCount + 1; ++frame) co_await NextFrame{};
}

void HairMode::Start(const std::function<void()>& onReset) {
    // Clearing comes first, so that onReset and the clock begin from a fresh run.
    GameManager::Instance().ClearDataStartGame();
    if (onReset) onReset();
    GameController::Instance().IsPlay = true;
    PlayMusicFrom(0);
    MyInputManager::Instance().isInputEnable = true;
    // The hair on her head takes the colour of the locks on the road.
    if (HairManager* colours = HairManager::Instance) colours->SetCurrentHairColorId(kRunColour);
    // Comes last because the step needs both IsPlay and a moving state: until this line she stays
    // put, with music, input and colour already set.
    if (PlayerController* controller = Controller()) controller->SetPlayerState(State::Run);
}

bool HairMode::CanPause() const {
    const PlayerController* controller = Controller();
    const GameController* clock = GameController::Find();
    // Final is left out, so the finish cannot be paused once it is reached.
    return controller && clock && clock->IsPlay &&
           (controller->PlayerState() == State::Run || controller->PlayerState() == State::Swing);
}

// Nothing to do here: the step reads PauseGame each frame and holds her still while it is set.
void HairMode::SetPaused(bool) {}

bool HairMode::PausesInBackground() const {
    const PlayerController* controller = Controller();
    if (!controller) return false;
    const State state = controller->PlayerState();
    // While running, the HUD must be open for the background to pause the run; a swing pauses
    // without that condition.
    return (state == State::Run && RunWindows::Get().IsOpen(RunWindow::Hud)) || state == State::Swing;
}

void HairMode::Revive() {
    PlayerController* controller = Controller();
    SceneObject* body = Body();
    if (!controller || !body) return;
    // Tweens still under way would go on writing her position, so they end before she is lifted.
    // Height goes back to 0 while z stays, which keeps her at the place the clock gives.
    KillTweens(controller->Object());
    const Vec3 at = controller->Object().Position();
    controller->Object().SetPosition({at.x, 0, at.z});
    if (auto* capsule = body->Get<CapsuleCollider>()) capsule->SetEnabled(true);
    // Up from where she lay, and running.
    if (auto* animator = body->Get<Animator>()) animator->Play("Run");
    controller->SetReviveCamera();
    const SpawnItem* spawner = SpawnItem::Instance;
    const ReviveWnd::Holes holes = spawner ? spawner->HoleOutDic : ReviveWnd::Holes{};
    const Vec3 local = body->LocalPosition();
    // Her x is worked out from the holes at her present z, while height and depth stay. Without a
    // spawner the hole list is simply empty.
    body->SetLocalPosition({static_cast<float>(ReviveWnd::GetPlayerXPos(holes, body->Position().z)), local.y, local.z});
    NoteTeleport();

    GameController& clock = GameController::Instance();
    clock.IsPlay = true;
    GameManager::Instance().PauseGame = false;
    // Music and position both take up from GameTimer, so song and road stay in step after the
    // break.
    PlayMusicFrom(clock.GameTimer);
    // Last again, as in Start: the body, the clock and the music are ready before contacts and
    // movement treat her as running.
    controller->SetPlayerState(State::Run);
}

bool HairMode::IsOver() const {
    const PlayerController* controller = Controller();
    // Only lying down at the finish counts as over; a fall or a bare head does not, and neither
    // does a missing controller.
    return controller && controller->PlayerState() == State::LieDown;
}

}  // namespace game::hair
