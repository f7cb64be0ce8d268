#pragma once
// Every duration of the game's flow and of the table's animations, in ticks of the clock that
// TickCount reads: 60 ticks make a second. Durations that grow with the delay level take it as
// gameDelay (gGameDelay, 0 to 4); random spreads give the closed range that RandomRange draws.
#include <cstdint>

constexpr int32_t kTicksPerSecond = 60;

// A closed range of ticks for RandomRange.
struct TickRange {
  int32_t low;
  int32_t high;
};

// The two pacing slots of TimerElapsed: the flow's own waits, and the tutor's refresh.
constexpr int16_t kTimerSlotFlow = 0;
constexpr int16_t kTimerSlotTutor = 1;

// Think delays by delay level: level 0 is a fixed delay that still takes one draw, so the random
// sequence is the same at every level; the others are base + RandomRange(0, spread) x step.
constexpr int32_t kThinkDelayLevel0 = 4;
constexpr TickRange kThinkDelayLevel0Draw{1, 9};
struct ThinkDelayStep {
  int32_t spread;
  int32_t step;
};
constexpr int32_t kThinkDelayBase = 6;
constexpr ThinkDelayStep kThinkDelaySteps[5] = {{0, 0}, {9, 1}, {12, 2}, {14, 3}, {16, 4}};

// The end of a solo hand and the first picture of the game-over show wait one and a half
// think delays, truncated toward zero.
constexpr int32_t HandEndTicks(int32_t thinkDelay) { return int32_t(thinkDelay * 1.5); }

// A finished trick stays on the table this long before it is taken (without the click wait).
constexpr int32_t TrickClearTicks(int32_t gameDelay) { return gameDelay * 10 + 30; }
// While the game waits for a click, the characters' poses return to the body this often.
constexpr int32_t kPoseReturnTicks = 240;
// The tutor asks again for its suggestion this often.
constexpr int32_t kTutorRefreshTicks = 30;

// Passing: the pause after a card is chosen or given back, and between received cards laid out.
constexpr int32_t PassCardTicks(int32_t gameDelay) { return gameDelay + 6; }
constexpr int32_t PassedCardDealTicks(int32_t gameDelay) { return 5 * gameDelay; }

// The near-silent sound that keeps the device awake while anything plays, at most this often.
constexpr int32_t kKeepAliveTicks = 5;

// The location's ambient animation: a run starts 2 to 24 seconds ahead, each of its frames lasts
// 30 ticks and a little more.
constexpr TickRange kAmbientStartSeconds{0, 22};
constexpr int32_t kAmbientStartMinSeconds = 2;
constexpr int32_t kAmbientFrameTicks = 30;
constexpr TickRange kAmbientFrameExtra{0, 10};

// The sequencer drops a next-step tick further ahead than this, so a sequence never stalls.
constexpr int32_t kSequenceFarAheadTicks = 240;

// The deal: the shuffle, then one card per step.
constexpr int32_t kDealShuffleTicks = 60;
constexpr int32_t DealCardTicks(int32_t gameDelay) { return gameDelay + 5; }

// Gestures step at these spreads; at delay level 0 they run fast.
constexpr TickRange kGestureStepFast{1, 5};
constexpr TickRange kGestureStep{8, 21};
// The pose a character takes after its speech.
constexpr int32_t kFollowUpPoseTicks = 60;

// The score tally: each blink, and the final picture held this much longer.
constexpr int32_t kTallyBlinkTicks = 12;
constexpr int32_t kTallyHoldTicks = 40;

// The mascot pop-up when the player shoots the moon, and each of its frames.
constexpr int32_t kMascotPopupTicks = 180;
constexpr int32_t MascotFrameTicks(int32_t gameDelay) { return gameDelay + 5; }

// The game-over show: its frames, and the characters' idle poses and voices around it.
constexpr TickRange kGameOverFrame{3, 8};
constexpr TickRange kGameOverFirstIdle{0, 4};
constexpr TickRange kGameOverFirstVoice{5, 10};
constexpr TickRange kGameOverQuietAfterSpeech{100, 200};
constexpr TickRange kGameOverVoiceRearm{180, 300};
constexpr TickRange kGameOverVoicesAfterSpeech{200, 380};
constexpr TickRange kGameOverPoseLong{60, 150};
constexpr TickRange kGameOverPoseShort{10, 20};

// The characters' talking: the mouth moves and the eyes blink at these spreads.
constexpr TickRange kMouthFrame{3, 17};
constexpr TickRange kTalkingFirstBlink{10, 80};
constexpr TickRange kBlinkClosed{4, 12};
constexpr TickRange kTalkingBlinkOpen{40, 100};
constexpr TickRange kTalkingBlinkOpenShort{5, 15};
