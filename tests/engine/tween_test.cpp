/*
 * Runs tweens and sequences through an engine fixture one frame at a time and checks the values
 * they write, the frame on which they complete and how often their callbacks fire. Durations are
 * turned into frame counts at 60 frames per second, so a tween of 0.5 s is expected to end 30
 * frames after it was made. Most cases make an object, start a tween on it, step frames and then
 * look at both the target and the handle. Tests that compare absolute frame numbers over several
 * cases reset the clock before each one. The last test leaves the engine out and evaluates the
 * easing curves directly.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// A component with a float of its own, like a gauge or an image's opacity.
class Gauge : public Component {
public:
    // Tweens get this field's address together with the component as their target, so the memory
    // they write to goes away with that target.
    float value = 0;
    // Raised by the onComplete callbacks; a value above 1 for a single run would mean the callback
    // fired twice.
    int completions = 0;
};

void expectNear(Vec3 a, Vec3 b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Degrees between two orientations.
float degreesApart(Quat a, Quat b) { return angleBetween(a, b); }

// Steps frames until `done` holds or `limit` frames ran; returns the frame it held on, or -1.
template <class F>
std::int64_t frameWhen(Engine& e, int limit, F done) {
    // The condition is tested only after a frame has run, so one that already holds still costs a
    // frame. The result is the absolute frame count, not the number of frames stepped here: after
    // 30 earlier frames, a condition met on the fifth step returns 35.
    for (int i = 0; i < limit; ++i) {
        e.frame();
        if (done()) return Time::frameCount();
    }
    return -1;
}

TEST_F(EngineTest, TweenEndsExactlyOnItsFrameAndCompletesOnce) {
    struct Case {
        const char* name;
        float duration;
        float delay;
        int loops;
        std::int64_t endFrame;
    };
    // The end frame is the delay plus all loops, times 60: a delay of 0.5 s and a length of 1 s
    // give 1.5 * 60 = 90, and two loops of 0.25 s give 30. A tween of no length still needs one
    // frame.
    const Case cases[] = {
        {"one second", 1.0f, 0.0f, 1, 60},
        {"half second", 0.5f, 0.0f, 1, 30},
        {"after a delay", 1.0f, 0.5f, 1, 90},
        {"two loops", 0.25f, 0.0f, 2, 30},
        {"no length", 0.0f, 0.0f, 1, 1},
    };
    for (const Case& c : cases) {
        Time::reset();
        Gauge& g = make("G").addComponent<Gauge>();
        const TweenHandle t = Tweens::to(g, &g.value, 10.0f, c.duration)
                                  .setEase(Ease::Linear)
                                  .setDelay(c.delay)
                                  .setLoops(c.loops)
                                  .onComplete([&g] { ++g.completions; });
        // Stops one frame before the end, where the tween must still be running. For the case
        // without length this steps no frame at all, which shows that making the tween neither
        // writes the end value nor completes it.
        eng().frames(static_cast<int>(c.endFrame) - 1);
        EXPECT_LT(g.value, 10.0f) << c.name;
        EXPECT_EQ(g.completions, 0) << c.name;
        EXPECT_TRUE(t.isPlaying()) << c.name;
        eng().frame();
        // Compared exactly, because the last step must land on the end value itself and not on a
        // sum of rounded frame times.
        EXPECT_EQ(g.value, 10.0f) << c.name;
        EXPECT_EQ(g.completions, 1) << c.name;
        EXPECT_FALSE(t.alive()) << c.name;
        // Further frames would expose a tween that completes again or stays alive after its end.
        eng().frames(5);
        EXPECT_EQ(g.completions, 1) << c.name;
        GameObject::destroy(&g.gameObject());
        eng().frame();
    }
}

TEST_F(EngineTest, LinearTweenPassesThroughItsMiddle) {
    float v = 0;
    GameObject& o = make("O");
    Tweens::to(o, &v, 1.0f, 1.0f).setEase(Ease::Linear);
    // 30 of 60 frames is half the duration, and with a linear ease also half the way from 0 to 1.
    eng().frames(30);
    EXPECT_NEAR(v, 0.5f, 1e-5f);
}

TEST_F(EngineTest, TimeScaleFreezesScaledTweensOnly) {
    struct Case {
        const char* name;
        float timeScale;
        bool unscaled;
        std::int64_t endFrame;  // -1: still running after 200 frames
    };
    // At half speed a scaled tween of 1 s needs 2 s of real frames, hence 120, while an unscaled
    // one ignores the time scale and ends on frame 60 even when the scale is 0.
    const Case cases[] = {
        {"scaled, paused fight", 0.0f, false, -1},
        {"unscaled, paused fight", 0.0f, true, 60},
        {"scaled, half speed", 0.5f, false, 120},
        {"unscaled, half speed", 0.5f, true, 60},
    };
    for (const Case& c : cases) {
        // frameWhen returns the absolute frame count, so without this reset the expected end
        // frames would hold for the first case only.
        Time::reset();
        Time::setTimeScale(c.timeScale);
        Gauge& g = make("G").addComponent<Gauge>();
        g.value = 3.0f;
        Tweens::to(g, &g.value, 5.0f, 1.0f).setUnscaled(c.unscaled).onComplete([&g] { ++g.completions; });
        const std::int64_t end = frameWhen(eng(), 200, [&g] { return g.completions > 0; });
        EXPECT_EQ(end, c.endFrame) << c.name;
        // A frozen tween must leave the field at its start of 3, not merely fail to complete.
        if (c.endFrame < 0) EXPECT_EQ(g.value, 3.0f) << c.name;
        else EXPECT_EQ(g.value, 5.0f) << c.name;
        GameObject::destroy(&g.gameObject());
        eng().frame();
    }
}

// Covers the different ways a tween reaches its target: a raw pointer, a transform, a setter that
// captures a reference, and a tween nested in a sequence. None of them may write or call back once
// the object is gone.
TEST_F(EngineTest, DestroyedTargetEndsItsTweensSilently) {
    GameObject& o = make("Bar");
    Gauge& g = o.addComponent<Gauge>();
    int calls = 0;
    const TweenHandle value = Tweens::to(g, &g.value, 1.0f, 1.0f).onComplete([&calls] { ++calls; });
    const TweenHandle move = Tweens::moveLocal(o.transform(), {5, 0, 0}, 1.0f).onComplete([&calls] { ++calls; });
    const TweenHandle setter =
        Tweens::value(g, 0.0f, 1.0f, 1.0f, [&g](float v) { g.value = v; }).onComplete([&calls] { ++calls; });
    // The sequence is made without a target, so it has to end because the target of the punch
    // inside it dies. That happens at frame 10, before the appended callback is due at 0.5 s,
    // which is frame 30.
    const Sequence seq = Tweens::sequence()
                             .append(Tweens::punchScale(o.transform(), {1, 1, 1}, 0.5f))
                             .appendCallback([&calls] { ++calls; });
    seq.onComplete([&calls] { ++calls; });
    eng().frames(10);
    GameObject::destroy(&o);
    // Runs well past frame 60, where the longest of these tweens would have completed.
    eng().frames(100);  // under AddressSanitizer a write through a dead target would be caught here
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(value.alive());
    EXPECT_FALSE(move.alive());
    EXPECT_FALSE(setter.alive());
    EXPECT_FALSE(seq.alive());
    EXPECT_EQ(Tweens::activeCount(), 0u);
}

TEST_F(EngineTest, SequencePlaysItsTweensAndCallbacksInTimelineOrder) {
    // The floating number of a critical hit: grows to 3 in 0.2 s, back to 1 in 0.3 s.
    GameObject& text = make("Damage");
    std::vector<std::pair<std::string, std::int64_t>> log;
    // Builds a callback that logs its label with the current frame. It keeps only the pointer to
    // the label, which is enough because the callers pass string literals.
    auto note = [&log](const char* what) { return [&log, what] { log.emplace_back(what, Time::frameCount()); }; };
    // The first scale fills 0 to 0.2 s and the second 0.2 to 0.5 s. The joined move starts with
    // the second scale, so it ends at 0.3 s. The inserted callback sits at 0.1 s without
    // lengthening the timeline, and the interval pushes the last callback to 1 s.
    const Sequence seq = Tweens::sequence()
                             .append(Tweens::scale(text.transform(), 3.0f, 0.2f).onComplete(note("grown")))
                             .append(Tweens::scale(text.transform(), 1.0f, 0.3f).onComplete(note("shrunk")))
                             .join(Tweens::moveLocal(text.transform(), {0, 1, 0}, 0.1f).onComplete(note("lifted")))
                             .insertCallback(0.1f, note("at 0.1"))
                             .appendInterval(0.5f)
                             .appendCallback(note("after the pause"));
    seq.onComplete(note("sequence"));
    EXPECT_FLOAT_EQ(seq.duration(), 1.0f);

    eng().frames(12);
    EXPECT_EQ(text.transform().localScale(), Vec3(3, 3, 3));
    eng().frames(18);
    EXPECT_EQ(text.transform().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(text.transform().localPosition(), Vec3(0, 1, 0));
    eng().frames(40);
    // Entries follow the timeline and not the order in which they were added: the callback at 0.1
    // s is added after three tweens yet fires first. On frame 60 the appended callback must run
    // before the sequence's own completion.
    const std::vector<std::pair<std::string, std::int64_t>> expected = {
        {"at 0.1", 6}, {"grown", 12}, {"lifted", 18}, {"shrunk", 30}, {"after the pause", 60}, {"sequence", 60}};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(seq.alive());
}

TEST_F(EngineTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::int64_t endFrame;  // -1: endless
        float endValue;
    };
    // A yoyo tween ends where its last pass ends: two passes finish back at 0, three finish at 1.
    // A restarting tween always finishes at its end value.
    const Case cases[] = {
        {"restart twice", 2, LoopType::Restart, 120, 1.0f},
        {"there and back", 2, LoopType::Yoyo, 120, 0.0f},
        {"there, back and there", 3, LoopType::Yoyo, 180, 1.0f},
        {"endless", -1, LoopType::Restart, -1, 0.0f},
    };
    for (const Case& c : cases) {
        Time::reset();
        Gauge& g = make("G").addComponent<Gauge>();
        const TweenHandle t = Tweens::to(g, &g.value, 1.0f, 1.0f)
                                  .setEase(Ease::Linear)
                                  .setLoops(c.loops, c.type)
                                  .onComplete([&g] { ++g.completions; });
        eng().frames(90);  // the middle of the second pass
        // One check serves every case, because halfway through the second pass a restarted tween
        // is at 0.5 on its way up and a yoyo one is at 0.5 on its way down.
        EXPECT_NEAR(g.value, 0.5f, 1e-4f) << c.name;
        // For the endless case this steps 600 more frames, ten further passes, without a
        // completion.
        const std::int64_t end = frameWhen(eng(), 600, [&g] { return g.completions > 0; });
        EXPECT_EQ(end, c.endFrame) << c.name;
        if (c.endFrame > 0) {
            EXPECT_EQ(g.value, c.endValue) << c.name;
        } else {
            EXPECT_TRUE(t.isPlaying()) << c.name;
            EXPECT_GE(g.value, 0.0f) << c.name;
            EXPECT_LE(g.value, 1.0f) << c.name;
            // An endless tween has no end of its own, so it is stopped here explicitly.
            t.kill();
        }
        GameObject::destroy(&g.gameObject());
        eng().frame();
    }
}

TEST_F(EngineTest, EndlessSequencePulsesForever) {
    // A pulsing button: opacity to 0.5 over 1 s, back to 1 over 1 s, restarting forever.
    Gauge& image = make("Button").addComponent<Gauge>();
    // The second tween also ends at 1, so each restart of the sequence carries on from the same
    // opacity without a jump.
    image.value = 1.0f;
    // The getter and setter stand in for a field pointer, as is needed when a value can only be
    // reached through functions.
    auto get = [&image] { return image.value; };
    auto set = [&image](float a) { image.value = a; };
    int passes = 0;
    const Sequence pulse = Tweens::sequence(image)
                               .append(Tweens::to(image, get, set, 0.5f, 1.0f).setEase(Ease::Linear))
                               .append(Tweens::to(image, get, set, 1.0f, 1.0f).setEase(Ease::Linear))
                               .appendCallback([&passes] { ++passes; });
    // Looping is set on the sequence, so both tweens and the callback repeat together in passes of
    // 2 s.
    pulse.setLoops(-1);
    eng().frames(60);
    EXPECT_FLOAT_EQ(image.value, 0.5f);
    eng().frames(30);
    EXPECT_NEAR(image.value, 0.75f, 1e-4f);
    eng().frames(60 * 10);
    EXPECT_TRUE(pulse.isPlaying());
    EXPECT_EQ(passes, 5);  // one every two seconds
    // The 690 frames so far are five passes of 120 and 90 frames of the sixth: 60 going down to
    // 0.5, then 30 of the 60 going back to 1, which gives 0.75.
    EXPECT_NEAR(image.value, 0.75f, 1e-3f);  // 11.5 s: the middle of a way back up
}

TEST_F(EngineTest, KeptTweenReplaysFromItsStart) {
    Gauge& label = make("Damage").addComponent<Gauge>();
    label.value = 20.0f;  // its anchored height
    // Turning off the automatic kill keeps the tween after it completes, so its handle can still
    // restart, rewind or play it.
    const TweenHandle rise = Tweens::to(label, &label.value, 130.0f, 1.0f)
                                 .setAutoKill(false)
                                 .onComplete([&label] { ++label.completions; });
    eng().frames(60);
    EXPECT_EQ(label.value, 130.0f);
    EXPECT_TRUE(rise.alive());
    EXPECT_TRUE(rise.isComplete());
    EXPECT_FALSE(rise.isPlaying());

    eng().frames(10);
    label.value = 55.0f;  // moved meanwhile; a replay still starts where the tween first started
    rise.restart();
    // The start value is written by restart itself, before any frame has run.
    EXPECT_EQ(label.value, 20.0f);
    EXPECT_TRUE(rise.isPlaying());
    const std::int64_t restartedOn = Time::frameCount();
    // The first run already counted one completion, so the replay is over when the count reaches
    // 2. The clock was not reset, so the end is measured from the frame of the restart.
    const std::int64_t end = frameWhen(eng(), 200, [&label] { return label.completions == 2; });
    EXPECT_EQ(end, restartedOn + 60);
    EXPECT_EQ(label.value, 130.0f);

    rise.rewind();
    EXPECT_EQ(label.value, 20.0f);
    eng().frames(30);
    EXPECT_EQ(label.value, 20.0f);  // rewound tweens wait paused
    rise.play();
    eng().frames(60);
    EXPECT_EQ(label.value, 130.0f);
    EXPECT_EQ(label.completions, 3);
}

TEST_F(EngineTest, ReplayRewindsASequenceToItsStart) {
    GameObject& text = make("Damage");
    const Sequence seq = Tweens::sequence()
                             .append(Tweens::scale(text.transform(), 3.0f, 0.2f))
                             .append(Tweens::moveLocal(text.transform(), {0, 2, 0}, 0.3f));
    seq.setAutoKill(false);
    // The sequence lasts 0.5 s, or 30 frames, so it is complete by now and stays alive only
    // because its automatic kill is off.
    eng().frames(40);
    EXPECT_EQ(text.transform().localScale(), Vec3(3, 3, 3));
    EXPECT_EQ(text.transform().localPosition(), Vec3(0, 2, 0));
    seq.restart();
    // Both properties go back at once, including the position, whose tween is not due until 0.2 s
    // into the replay.
    EXPECT_EQ(text.transform().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(text.transform().localPosition(), Vec3(0, 0, 0));
    eng().frames(30);
    EXPECT_EQ(text.transform().localPosition(), Vec3(0, 2, 0));
}

TEST_F(EngineTest, RestartDoesNothingOnceATweenIsDiscarded) {
    Gauge& g = make("G").addComponent<Gauge>();
    const TweenHandle t = Tweens::to(g, &g.value, 1.0f, 0.5f);
    eng().frames(30);
    // The tween completed on frame 30 and was discarded, so its handle refers to nothing. A
    // restart that still had an effect would put the value back to 0.
    t.restart();
    EXPECT_EQ(g.value, 1.0f);
    EXPECT_FALSE(t.alive());
}

TEST_F(EngineTest, KillEndsWithOrWithoutCompleting) {
    struct Case {
        bool complete;
        float value;
        int calls;
    };
    // A plain kill at frame 30 leaves the value halfway, at 0.5, and skips the callback. Killing
    // with completion jumps to the end value and calls onComplete once.
    for (const Case& c : {Case{false, 0.5f, 0}, Case{true, 1.0f, 1}}) {
        Gauge& g = make("G").addComponent<Gauge>();
        const TweenHandle t =
            Tweens::to(g, &g.value, 1.0f, 1.0f).setEase(Ease::Linear).onComplete([&g] { ++g.completions; });
        eng().frames(30);
        t.kill(c.complete);
        EXPECT_FALSE(t.alive());
        // Goes past frame 60, where the tween would have ended, to show that it no longer writes
        // or completes.
        eng().frames(60);
        EXPECT_NEAR(g.value, c.value, 1e-5f) << "complete " << c.complete;
        EXPECT_EQ(g.completions, c.calls) << "complete " << c.complete;
        GameObject::destroy(&g.gameObject());
        eng().frame();
    }
}

TEST_F(EngineTest, KillByTargetEndsEveryTweenOfIt) {
    GameObject& a = make("A");
    GameObject& b = make("B");
    Tweens::moveLocal(a.transform(), {1, 0, 0}, 1.0f);
    Tweens::scale(a.transform(), 2.0f, 1.0f);
    const TweenHandle other = Tweens::scale(b.transform(), 2.0f, 1.0f);
    eng().frames(10);
    // The tweens were made on the transform but are found through its game object. The result is
    // the number of tweens ended.
    EXPECT_EQ(Tweens::kill(a), 2);
    EXPECT_TRUE(other.isPlaying());
    EXPECT_EQ(Tweens::activeCount(), 1u);
}

TEST_F(EngineTest, PausedTweenWaits) {
    Gauge& g = make("G").addComponent<Gauge>();
    const TweenHandle t = Tweens::to(g, &g.value, 1.0f, 1.0f).onComplete([&g] { ++g.completions; });
    eng().frames(30);
    t.pause();
    const float held = g.value;
    eng().frames(30);
    EXPECT_EQ(g.value, held);
    EXPECT_FALSE(t.isPlaying());
    t.play();
    // 30 frames played, 30 paused and the remaining 30 played make 90; the pause delays the end by
    // exactly its own length.
    EXPECT_EQ(frameWhen(eng(), 100, [&g] { return g.completions > 0; }), 90);
}

TEST_F(EngineTest, PunchSwingsAndReturnsToItsStart) {
    struct Case {
        const char* name;
        float elasticity;
        float lowestAbove;  // the scale never goes below this
        float lowestBelow;  // ... but does go below this
    };
    // With full elasticity the scale must swing below its resting value of 1, here under 0.5. With
    // none it may only return to 1, and the floor leaves just a rounding margin.
    const Case cases[] = {
        {"full swing back", 1.0f, -2.0f, 0.5f},
        {"no swing past the start", 0.0f, 1.0f - 1e-5f, 1.0f + 1e-3f},
    };
    for (const Case& c : cases) {
        // The victory banner's text: punch (2, 2, 2), 0.8 s, vibrato 2.
        GameObject& o = make("TextInfo");
        Tweens::punchScale(o.transform(), {2, 2, 2}, 0.8f, 2, c.elasticity);
        float lowest = 1, highest = 1;
        // 0.8 s at 60 frames per second is 48 frames, so the loop ends on the frame on which the
        // punch does.
        for (int i = 0; i < 48; ++i) {
            eng().frame();
            lowest = std::min(lowest, o.transform().localScale().x);
            highest = std::max(highest, o.transform().localScale().x);
        }
        EXPECT_EQ(o.transform().localScale(), Vec3(1, 1, 1)) << c.name;
        // The punch adds 2 to a scale of 1, so the peak has to come close to 3 and must not pass
        // it.
        EXPECT_GT(highest, 2.9f) << c.name;
        EXPECT_LE(highest, 3.0f) << c.name;
        EXPECT_GE(lowest, c.lowestAbove) << c.name;
        EXPECT_LT(lowest, c.lowestBelow) << c.name;
        GameObject::destroy(&o);
        eng().frame();
    }
}

TEST_F(EngineTest, PunchPositionAndRotationEndWhereTheyStarted) {
    GameObject& o = make("O");
    o.transform().setLocalPosition({1, 2, 3});
    o.transform().setLocalEulerAngles({0, 30, 0});
    const Quat start = o.transform().localRotation();
    // Both punches run at once on the same transform, each on its own property, so neither may
    // disturb the other's return to its start.
    Tweens::punchPosition(o.transform(), {0, 1, 0}, 0.5f);
    Tweens::punchRotation(o.transform(), {0, 0, 20}, 0.5f);
    eng().frames(10);
    EXPECT_NE(o.transform().localPosition(), Vec3(1, 2, 3));
    EXPECT_GT(degreesApart(o.transform().localRotation(), start), 1.0f);
    eng().frames(20);
    EXPECT_EQ(o.transform().localPosition(), Vec3(1, 2, 3));
    // Orientations are compared by the angle between them, with a small tolerance, rather than
    // component by component.
    EXPECT_LT(degreesApart(o.transform().localRotation(), start), 0.1f);
}

TEST_F(EngineTest, ShakeStaysWithinItsStrength) {
    struct Case {
        const char* name;
        float duration;
        Vec3 strength;
        int vibrato;
        float randomness;
    };
    const Case cases[] = {
        {"light hit", 0.5f, {0.2f, 0.2f, 0.2f}, 50, 90},
        {"charge", 1.0f, {0.6f, 0.6f, 0.6f}, 50, 90},
        {"sideways only", 0.5f, {1, 0, 0}, 20, 180},
        {"no randomness", 0.5f, {0.5f, 0.5f, 0.5f}, 10, 0},
    };
    // A fixed seed makes the random shake directions the same on each run, so the limits below are
    // tested on repeatable motion.
    Random::seed(7);
    for (const Case& c : cases) {
        GameObject& camera = make("Main Camera");
        const Vec3 home{3, 10, -5};
        camera.transform().setLocalPosition(home);
        Tweens::shakePosition(camera.transform(), c.duration, c.strength, c.vibrato, c.randomness);
        float farthest = 0;
        const int frames = static_cast<int>(std::lround(c.duration * 60));
        for (int i = 0; i < frames; ++i) {
            eng().frame();
            const Vec3 d = camera.transform().localPosition() - home;
            EXPECT_LE(std::fabs(d.x), c.strength.x + 1e-5f) << c.name;
            EXPECT_LE(std::fabs(d.y), c.strength.y + 1e-5f) << c.name;
            EXPECT_LE(std::fabs(d.z), c.strength.z + 1e-5f) << c.name;
            // Stricter than the checks per axis: with a strength of 0.6 on all three axes, those
            // alone would allow an offset of about 1.04, while the whole offset must stay within
            // 0.6.
            EXPECT_LE(d.length(), std::max({c.strength.x, c.strength.y, c.strength.z}) + 1e-5f) << c.name;
            farthest = std::max(farthest, d.length());
        }
        EXPECT_EQ(camera.transform().localPosition(), home) << c.name;
        // Without a lower limit, a shake that never moved the camera would pass. The light hit has
        // a strength vector about 0.35 long, so it must reach more than about 0.07.
        EXPECT_GT(farthest, c.strength.length() * 0.2f) << c.name;
        GameObject::destroy(&camera);
        eng().frame();
    }
}

TEST_F(EngineTest, RotationTurnsTheShortWayToItsEnd) {
    GameObject& arrow = make("Arrow");
    arrow.transform().setLocalEulerAngles({0, 0, 180});
    Tweens::rotateLocal(arrow.transform(), {0, 0, 270}, 3.0f).setEase(Ease::Linear);
    eng().frames(90);
    // 90 of 180 frames cover half of the 90 degrees from 180 to 270, which gives 225. Turning the
    // long way round would pass through 45 instead.
    EXPECT_NEAR(arrow.transform().localEulerAngles().z, 225.0f, 1e-2f);
    eng().frames(90);
    EXPECT_LT(degreesApart(arrow.transform().localRotation(), Quat::euler({0, 0, 270})), 0.1f);
}

TEST_F(EngineTest, WorldMoveFollowsTheParent) {
    GameObject& parent = make("Parent");
    parent.transform().setLocalPosition({10, 0, 0});
    GameObject& child = make("Child", &parent);
    // The target is in world space: with the parent at x = 10, reaching x = 12 means a local x of
    // 2.
    Tweens::move(child.transform(), {12, 4, 0}, 0.5f);
    eng().frames(30);
    expectNear(child.transform().position(), {12, 4, 0});
    expectNear(child.transform().localPosition(), {2, 4, 0});
}

TEST_F(EngineTest, StartValueIsReadWhenTheDelayEnds) {
    Gauge& g = make("G").addComponent<Gauge>();
    Tweens::to(g, &g.value, 10.0f, 1.0f).setEase(Ease::Linear).setDelay(0.5f);
    eng().frames(20);
    g.value = 6.0f;  // changed during the delay
    // These 10 frames complete the delay of 30, so the tween is only now at its start and must
    // show the changed value.
    eng().frames(10);
    EXPECT_NEAR(g.value, 6.0f, 1e-4f);
    // Half of the duration passes. Had the start been read when the tween was made, the value
    // would now be 5, halfway from 0 to 10.
    eng().frames(30);
    EXPECT_NEAR(g.value, 8.0f, 1e-4f);  // half way from 6 to 10
}

// A component whose routine waits for its own tween.
class Grower : public Component {
public:
    // Frame numbers on which the routine went on after each wait.
    std::vector<std::int64_t> frames;
    Routine grow() {
        for (float size : {0.25f, 0.5f}) {
            co_await Tweens::scale(transform(), size, 0.5f);
            frames.push_back(Time::frameCount());
        }
        co_await WaitTween(TweenHandle{});  // an empty handle is done at once
        frames.push_back(Time::frameCount());
    }
};

TEST_F(EngineTest, RoutineAwaitsATweenUntilTheFrameAfterItEnds) {
    Grower& plant = make("Plant").addComponent<Grower>();
    // The waits resume on 0 + 30 + 1 = 31 and 31 + 30 + 1 = 62. The empty handle costs no frame,
    // so 62 is recorded twice.
    plant.startRoutine(plant.grow());
    eng().frames(80);
    // Made on frame 0 and frame 31; each ends 30 frames later and the routine goes on one frame after.
    EXPECT_EQ(plant.frames, (std::vector<std::int64_t>{31, 62, 62}));
    EXPECT_EQ(plant.transform().localScale(), Vec3(0.5f, 0.5f, 0.5f));
}

TEST_F(EngineTest, CallbacksMayKillRestartAndMakeTweensWhileTheyRun) {
    Gauge& g = make("G").addComponent<Gauge>();
    std::vector<TweenHandle> made;
    TweenHandle self;
    // The callback captures the handle by reference because the handle is assigned only after this
    // whole chain has returned. It adds 300 tweens while the engine is still running the one that
    // called it, so growth of the storage must not upset the tween in progress.
    self = Tweens::to(g, &g.value, 1.0f, 0.1f).onComplete([&] {
        for (int i = 0; i < 300; ++i) made.push_back(Tweens::to(g, &g.value, 2.0f, 0.5f));  // grows the pool
        self.kill();                                                                      // already ending
    });
    TweenHandle replaying;
    int replays = 0;
    // Restarting from its own completion works only because the tween is kept after it ends. The
    // count goes up before the comparison, so the first two completions restart it and the third
    // does not.
    replaying = Tweens::value(g, 0.0f, 1.0f, 0.1f, [](float) {}).setAutoKill(false).onComplete([&] {
        if (++replays < 3) replaying.restart();
    });
    eng().frames(6);
    EXPECT_FALSE(self.alive());
    EXPECT_EQ(made.size(), 300u);
    // The new tweens last 30 frames and the replays 6 each, so 40 more frames are enough for both
    // to finish.
    eng().frames(40);
    EXPECT_EQ(replays, 3);
    EXPECT_TRUE(std::all_of(made.begin(), made.end(), [](TweenHandle t) { return !t.alive(); }));
    EXPECT_EQ(g.value, 2.0f);
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on the curves being declared without gaps between
    // these two; one declared after the last would not be tested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_EQ(evaluateEase(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_EQ(evaluateEase(static_cast<Ease>(e), 1.0f), 1.0f) << e;
        // Exact ends could hide a curve that jumps to 1 at the very last moment, so a point just
        // before the end must be close to 1 as well.
        EXPECT_NEAR(evaluateEase(static_cast<Ease>(e), 0.999f), 1.0f, 0.05f) << e;
    }
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    EXPECT_NEAR(evaluateEase(Ease::InOutQuad, 0.5f), 0.5f, 1e-6f);
    // An ease-out covers more than half the way by half time: 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_NEAR(evaluateEase(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
}

}  // namespace
