/*
 * Builds short mono sound effects as float samples by adding decaying sine partials and bursts of
 * filtered noise. Partial and Noise make fresh buffers, Envelope shapes noise in place, and Add
 * mixes one buffer into another at a time given in seconds. The float effects finish with
 * Normalise, so gains inside an effect set the balance between its layers and not its final
 * loudness. KeepAlive stands apart and fills unsigned bytes directly. Nothing is kept between
 * calls; the varying parts come from seeds.
 */
#include "sounds.h"

#include <cmath>

#include "paint.h"

namespace reviva::art::sounds {
namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<float> Silence(double seconds) { return std::vector<float>(size_t(seconds * kRate), 0.0f); }

// Mixes by summing, so peaks may pass 1 until Normalise runs. dst grows with zeros when src runs
// past its end, and at must not be negative because it becomes an unsigned index.
void Add(std::vector<float>& dst, const std::vector<float>& src, double at, float gain = 1.0f) {
  const size_t start = size_t(at * kRate);
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * gain;
}

// A sine partial with an exponential (bell) decay and a short attack.
std::vector<float> Partial(double freq, double seconds, double decay, double attack = 0.004, double amp = 1.0) {
  std::vector<float> s(size_t(seconds * kRate));
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    const double left = seconds - t;  // a 6 ms release so a cut note never clicks
    // decay is the time to fall to 1/e. The attack factor is 0 at the first sample and the release
    // factor nears 0 at the last, so both ends meet silence; attack must be above zero.
    const double env = std::min(1.0, t / attack) * std::exp(-t / decay) * std::min(1.0, left / 0.006);
    s[i] = float(amp * env * std::sin(2 * kPi * freq * t));
  }
  return s;
}

// Band-limited noise: white noise through a low-pass then a high-pass, both one pole.
std::vector<float> Noise(double seconds, double lowCut, double highCut, uint32_t seed) {
  Rng rng(seed);
  std::vector<float> s(size_t(seconds * kRate));
  // One-pole coefficients from the cut-off frequencies: highCut drives the low-pass and lowCut the
  // high-pass. For 2200 Hz, exp(-2 * pi * 2200 / 22050) is about 0.53.
  const double aLow = std::exp(-2 * kPi * highCut / kRate);
  const double aHigh = std::exp(-2 * kPi * lowCut / kRate);
  double lp = 0, hpPrev = 0, hpOut = 0;
  for (float& v : s) {
    const double w = rng.Uniform(-1, 1);
    lp = (1 - aLow) * w + aLow * lp;
    hpOut = aHigh * (hpOut + lp - hpPrev);
    // Stored after hpOut is worked out, since the high-pass needs the change in lp from the
    // previous sample.
    hpPrev = lp;
    v = float(hpOut);
  }
  return s;
}

void Envelope(std::vector<float>& s, double attack, double decay) {
  const double length = double(s.size()) / kRate;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    s[i] *= float(std::min(1.0, t / attack) * std::exp(-t / decay) * std::min(1.0, (length - t) / 0.004));
  }
}

void Normalise(std::vector<float>& s) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  // An all-zero buffer stays as it is, which avoids a division by zero.
  if (m > 0)
    for (float& v : s) v /= m;
}

}  // namespace

std::vector<float> CardFlick(uint32_t seed) {
  Rng rng(seed * 7919);
  const double centre = 2600 + rng.Uniform(-400, 400);
  std::vector<float> s = Noise(0.045, centre * 0.5, centre * 1.6, seed);
  Envelope(s, 0.0015, 0.006 + rng.Uniform(0, 0.002));
  // A touch of body from the card landing on felt.
  std::vector<float> body = Partial(180 + rng.Uniform(-20, 20), 0.045, 0.008, 0.001, 0.25);
  Add(s, body, 0.0);
  Normalise(s);
  return s;
}

std::vector<float> Shuffle() {
  std::vector<float> out = Silence(0.52);
  // A riffle: flicks close together, fast in the middle, softer at both ends.
  double t = 0.0;
  for (int i = 0; t < 0.46; ++i) {
    const double phase = t / 0.46;
    const float gain = float(0.45 + 0.55 * std::sin(kPi * phase));
    Add(out, CardFlick(uint32_t(100 + i)), t, gain);
    // The gap runs from 20 ms at the ends to 14 ms in the middle, shorter than a 45 ms flick, so
    // neighbours overlap. The last flick starts before 0.46 s and ends by 0.505 s, inside the 0.52
    // s buffer.
    t += 0.014 + 0.012 * std::fabs(phase - 0.5);
  }
  Normalise(out);
  return out;
}

std::vector<float> PassWhoosh() {
  std::vector<float> s = Noise(0.36, 300, 2200, 77);
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / s.size();
    // Here t is a fraction of the length, not seconds. The squared sine opens at zero and closes
    // next to it, so no separate release is needed.
    s[i] *= float(std::sin(kPi * t) * std::sin(kPi * t) * (1.0 - 0.3 * t));
  }
  Normalise(s);
  return s;
}

std::vector<float> Chime() {
  std::vector<float> s = Partial(1046.5, 0.7, 0.22);
  Add(s, Partial(1568.0, 0.7, 0.16, 0.004, 0.6), 0.0);
  Add(s, Partial(2637.0, 0.5, 0.07, 0.002, 0.2), 0.0);
  Normalise(s);
  return s;
}

std::vector<float> PopUp() {
  std::vector<float> s = Silence(0.6);
  const double notes[] = {784.0, 1046.5, 1318.5, 1568.0};
  for (int i = 0; i < 4; ++i) {
    Add(s, Partial(notes[i], 0.4, 0.12), i * 0.06, 1.0f);
    Add(s, Partial(notes[i] * 2, 0.3, 0.05, 0.002, 0.3), i * 0.06);
  }
  Normalise(s);
  return s;
}

std::vector<float> Fanfare() {
  std::vector<float> s = Silence(1.5);
  // C major climbing to the octave, the last note held, with light harmonics.
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};
  const double at[] = {0.0, 0.14, 0.28, 0.44};
  for (int i = 0; i < 4; ++i) {
    const double len = i == 3 ? 1.0 : 0.3;
    const double decay = i == 3 ? 0.45 : 0.18;
    Add(s, Partial(notes[i], len, decay, 0.01), at[i]);
    Add(s, Partial(notes[i] * 2, len, decay * 0.6, 0.01, 0.35), at[i]);
    Add(s, Partial(notes[i] * 3, len, decay * 0.4, 0.01, 0.15), at[i]);
  }
  // The final chord under the top note.
  Add(s, Partial(659.25, 0.9, 0.4, 0.02, 0.45), 0.44);
  Add(s, Partial(783.99, 0.9, 0.4, 0.02, 0.45), 0.44);
  Normalise(s);
  return s;
}

std::vector<float> Groan() {
  // A falling minor third, played on a soft reedy tone that sags at the end: "wah-wah".
  std::vector<float> s(size_t(1.1 * kRate));
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    double f = t < 0.42 ? 329.63 : 277.18;           // E4, then C#4
    if (t > 0.7) f *= 1.0 - 0.08 * (t - 0.7) / 0.4;  // the sag
    f *= 1.0 + 0.006 * std::sin(2 * kPi * 5.5 * t);  // a little vibrato
    // Phase is summed step by step because f changes over time; computing it as f * t would make
    // the wave jump at the note change and distort the sag and vibrato.
    phase += 2 * kPi * f / kRate;
    const bool first = t < 0.42;
    const double noteT = first ? t : t - 0.42;
    double env = std::min(1.0, noteT / 0.03) * (first ? std::exp(-noteT / 0.5) : std::exp(-noteT / 0.35));
    if (first) env *= std::min(1.0, (0.42 - t) / 0.025);  // the first note lets go before the second
    const double tone = std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.18 * std::sin(3 * phase);
    s[i] = float(env * tone);
  }
  for (size_t i = 0; i < 400 && i < s.size(); ++i) s[s.size() - 1 - i] *= float(i) / 400.0f;
  Normalise(s);
  return s;
}

std::vector<float> TallyTick(bool up) {
  std::vector<float> s = Partial(up ? 2200 : 1100, 0.03, 0.004, 0.0005);
  std::vector<float> click = Noise(0.01, 1500, 6000, up ? 5 : 6);
  Envelope(click, 0.0003, 0.0015);
  Add(s, click, 0.0, 0.5f);
  Normalise(s);
  return s;
}

std::vector<float> Thud() {
  std::vector<float> s = Partial(110, 0.22, 0.05, 0.002);
  Add(s, Partial(165, 0.15, 0.03, 0.002, 0.4), 0.0);
  std::vector<float> n = Noise(0.08, 40, 500, 9);
  Envelope(n, 0.001, 0.02);
  Add(s, n, 0.0, 0.6f);
  Normalise(s);
  return s;
}

std::vector<float> Farewell() {
  std::vector<float> s = Silence(0.7);
  Add(s, Partial(783.99, 0.5, 0.18), 0.0);
  // This note ends at about 0.76 s, past the 0.7 s buffer, so Add lengthens the effect.
  Add(s, Partial(523.25, 0.6, 0.25), 0.16);
  Add(s, Partial(1046.5, 0.5, 0.12, 0.004, 0.25), 0.16);
  Normalise(s);
  return s;
}

std::vector<float> Snap() {
  std::vector<float> s = Noise(0.12, 800, 7000, 41);
  Envelope(s, 0.0005, 0.012);
  std::vector<float> second = Noise(0.06, 600, 5000, 42);
  Envelope(second, 0.0005, 0.008);
  Add(s, second, 0.05, 0.7f);
  Normalise(s);
  return s;
}

std::vector<float> Arrived() {
  std::vector<float> s = Silence(0.6);
  Add(s, Partial(880.0, 0.4, 0.12), 0.0);
  Add(s, Partial(1318.5, 0.45, 0.16), 0.09);
  Add(s, Partial(2637.0, 0.3, 0.05, 0.002, 0.2), 0.09);
  Normalise(s);
  return s;
}

std::vector<uint8_t> KeepAlive() {
  std::vector<uint8_t> s(size_t(0.036 * kRate), 128);
  // 128 is the midpoint of unsigned 8-bit audio. Raising one sample in 97 by a single step keeps
  // the buffer from being constant: 793 samples hold nine raised ones.
  for (size_t i = 0; i < s.size(); i += 97) s[i] = 129;
  return s;
}

}  // namespace reviva::art::sounds
