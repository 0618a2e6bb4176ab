/*
 * Plays tweens from one list that the animation phase steps. A step adds the frame's time to a
 * tween's elapsed time and seeks there, which finds the round, shows the eased progress and runs
 * the callbacks. A sequence is a tween whose members are sought by it, at its own time less their
 * start, so they leave the list. The list and the sequences own the states; handles hold them
 * weakly and do nothing once they are gone.
 */
#include "engine/animation/tween.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/callback.hpp"
#include "engine/core/fresh_start.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/frame.hpp"

namespace engine {

struct TweenState {
    /// A member of a sequence, and when it starts.
    struct Member {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    Lifetime life;
    // The length of one round, without the delay. In a sequence it grows as members and intervals
    // are added.
    double seconds = 0;
    std::function<void(float)> apply;
    std::vector<Member> members;
    double lastAppendedAt = 0;

    Ease ease = Ease::OutQuad;
    double delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    Callback<> onUpdate;
    Callback<> onComplete;
    bool unscaled = false;
    bool paused = false;
    bool inSequence = false;

    double elapsed = 0;
    int round = 0;
    bool begun = false;
    bool done = false;

    bool Active() const { return life.Alive() && !done; }
    // The delay counts once, not in each round: a delay of 1 and 3 loops of 2 seconds make 7.
    double Length() const { return loops < 0 ? std::numeric_limits<double>::infinity() : delay + seconds * loops; }

    // Leaves `begun` set, because `SeekBack` passes over members that have not begun.
    void Rewind() {
        round = 0;
        done = false;
        for (const Member& member : members) member.tween->Rewind();
    }

    /// Shows the state at that time within the current round.
    void Show(double time) {
        const bool backwards = loop == Loop::Yoyo && round % 2 == 1;
        if (apply) {
            const float progress = seconds > 0 ? static_cast<float>(time / seconds) : 1;
            apply(Eased(ease, backwards ? 1 - progress : progress));
        }
        for (size_t i = 0; i < members.size() && life.Alive(); ++i) {
            // A copy, since a callback may add members to this sequence and so move the vector's
            // storage.
            const Member member = members[backwards ? members.size() - 1 - i : i];
            if (backwards) {
                // Half a second into the way back of a 3 second round, a member that starts at 1
                // is sought at 1.5.
                member.tween->SeekBack(seconds - time - member.at);
            } else if (member.tween->Active()) {
                member.tween->Seek(time - member.at);
            }
        }
    }

    /// Unwinds a member on the way back of a yo-yo, without callbacks.
    void SeekBack(double time) {
        if (!life.Alive() || !begun || time > Length()) return;
        // Back at its start, the member is shown once more at time 0 and then left alone, so it no
        // longer writes over what an earlier member sets.
        begun = time > delay;
        Show(std::clamp(time - delay, 0.0, seconds));
    }

    void Seek(double time) {
        constexpr double kRounding = 1e-9;
        // Ten steps of 0.1 add up to just under 1. Without the tolerance, a delay or an end at 1
        // would come a frame late.
        if (time + kRounding < delay) return;
        const bool ends = time + kRounding >= Length();
        const double played = std::max(time - delay, 0.0);
        // With rounds of 2 seconds, 5 seconds played reach round 2. At the end the last round is
        // kept, as its direction decides where a yo-yo rests. An endless tween without length
        // stays in its round, which avoids dividing by zero.
        const int reached = ends ? loops - 1 : seconds > 0 ? static_cast<int>(played / seconds) : round;
        begun = true;
        // A long frame may pass over whole rounds. Each is shown to its end first, and the members
        // are rewound for the next.
        while (round < reached && life.Alive()) {
            Show(seconds);
            ++round;
            for (const Member& member : members) member.tween->Rewind();
        }
        if (!life.Alive()) return;
        Show(ends ? seconds : played - round * seconds);
        onUpdate();
        if (!ends || !Active()) return;
        // Set before the callback, which thus finds the tween ended and cannot complete it again.
        done = true;
        onComplete();
    }
};

namespace {

std::vector<std::shared_ptr<TweenState>> tweens;
const bool kFresh = FreshStart::Add([] { tweens.clear(); });

void StepTweens() {
    // What a callback starts begins in the next frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        // Shares ownership, since a callback may add a tween and move the list's storage.
        const auto tween = tweens[i];
        if (!tween->Active() || tween->paused || tween->inSequence) continue;
        tween->elapsed += tween->unscaled ? Time::UnscaledDelta() : Time::Delta();
        Guarded([&] { tween->Seek(tween->elapsed); });
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->Active() || tween->inSequence; });
}

const bool kRegistered = Frame::AddSystem(Phase::Animation, StepTweens);

// Members may have another owner than their sequence, so they are searched too. Nothing is erased
// here, because a callback may call this while the list is being stepped.
void Kill(TweenState& tween, const Lifetime& life) {
    if (tween.life == life) tween.life = {};
    for (const auto& member : tween.members) Kill(*member.tween, life);
}

}  // namespace

Tween::Tween(const Owner& owner, double seconds, std::function<void(float)> apply)
    : m_state(tweens.emplace_back(std::make_shared<TweenState>(
          TweenState{.life = owner.Life(), .seconds = std::max(seconds, 0.0), .apply = std::move(apply)}))) {}

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = m_state.lock()) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(double seconds) const {
    if (const auto state = m_state.lock()) state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (const auto state = m_state.lock()) {
        state->loops = count == 0 ? 1 : count;
        state->loop = loop;
    }
    return *this;
}

Tween Tween::IgnoreTimeScale() const {
    if (const auto state = m_state.lock()) state->unscaled = true;
    return *this;
}

Tween Tween::OnUpdate(const Owner& owner, std::function<void()> callback) const {
    if (const auto state = m_state.lock()) state->onUpdate = {owner, std::move(callback)};
    return *this;
}

Tween Tween::OnComplete(const Owner& owner, std::function<void()> callback) const {
    if (const auto state = m_state.lock()) state->onComplete = {owner, std::move(callback)};
    return *this;
}

bool Tween::Active() const {
    const auto state = m_state.lock();
    return state && state->Active();
}

void Tween::SetPaused(bool paused) const {
    if (const auto state = m_state.lock()) state->paused = paused;
}

void Tween::Kill() const {
    if (const auto state = m_state.lock()) state->life = {};
}

void Tween::Complete() const {
    const auto state = m_state.lock();
    if (Active() && state->loops > 0) state->Seek(state->Length());
    Kill();
}

Sequence::Sequence(const Owner& owner) : Tween(owner, 0, nullptr) {}

Sequence Sequence::Append(Tween tween) const {
    if (const auto state = m_state.lock()) state->lastAppendedAt = state->seconds;
    return Join(tween);
}

Sequence Sequence::AppendInterval(double seconds) const {
    if (const auto state = m_state.lock()) {
        // A tween joined after an interval starts together with it, not after it.
        state->lastAppendedAt = state->seconds;
        state->seconds += seconds;
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    return Append(Tween(Owner::Process(), 0, nullptr).OnComplete(Owner::Process(), std::move(callback)));
}

Sequence Sequence::Join(Tween tween) const {
    const auto state = m_state.lock();
    return Insert(state ? state->lastAppendedAt : 0, tween);
}

Sequence Sequence::Insert(double atSeconds, Tween tween) const {
    const auto state = m_state.lock();
    const auto member = tween.m_state.lock();
    if (!member) return *this;
    // Set even if the sequence has gone, so that the tween is dropped and does not play by itself.
    member->inSequence = true;
    if (!state) return *this;
    // An endless member would make the sequence's length infinite, so it plays once. The length is
    // read now: a delay or loops set on the member later do not move the sequence's end.
    member->loops = std::max(member->loops, 1);
    state->members.push_back({atSeconds, member});
    state->seconds = std::max(state->seconds, atSeconds + member->Length());
    return *this;
}

void KillTweens(const Owner& owner) {
    const Lifetime life = owner.Life();
    for (const auto& tween : tweens) Kill(*tween, life);
}

}  // namespace engine
