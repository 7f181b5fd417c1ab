// The approximating filter of Kunugi et al. (2013). Each section is the paper's analog
// prototype, p2 s^2 + p1 s + p0 over q2 s^2 + q1 s + q0, made digital as the paper does:
// the two sections that shape the period effect (corners f0 = 0.45 Hz and f1 = 7.0 Hz) by
// the bilinear transform, the one about the low cut (f2 = 0.5 Hz, damping 1.0 over 0.75) and
// the three of the high cut (12 Hz at 0.9, 20 Hz and 30 Hz at 0.6) by the paper's mapping
// s^2 -> 12 fs^2 (1 - z^-1)^2 / (1 + 10 z^-1 + z^-2), s -> 6 fs (1 - z^-2) / (1 + 10 z^-1 +
// z^-2), which keeps a resonance's shape closer to the analog one. The gain is 1.262.
#include "preview/approximating_filter.h"

#include <numbers>

namespace quivo::preview {
namespace {

constexpr double kGain = 1.262;

struct Quadratic {
    double s2 = 0, s1 = 0, s0 = 0;
};

struct AnalogSection {
    Quadratic numerator;
    Quadratic denominator;
};

double Omega(double hertz)
{
    return 2 * std::numbers::pi * hertz;
}

// A resonance: s^2 + 2 h w s + w^2.
Quadratic Resonance(double hertz, double damping)
{
    const double w = Omega(hertz);
    return {1, 2 * damping * w, w * w};
}

std::array<AnalogSection, 6> AnalogSections()
{
    const double w0 = Omega(0.45);
    const double w1 = Omega(7.0);
    const auto lowPass = [](double hertz, double damping) {
        return AnalogSection{{0, 0, Omega(hertz) * Omega(hertz)}, Resonance(hertz, damping)};
    };
    return {{
        {{1, w1, 0}, {2, 2 * w0 + w1, w0 * w1}},
        {{1, 4.25 * w1, w1 * w1}, {4, 8.5 * w1, w1 * w1}},
        {Resonance(0.5, 1.0), Resonance(0.5, 0.75)},
        lowPass(12.0, 0.9),
        lowPass(20.0, 0.6),
        lowPass(30.0, 0.6),
    }};
}

std::array<double, 3> Bilinear(const Quadratic& q, double fs)
{
    return {4 * fs * fs * q.s2 + 2 * fs * q.s1 + q.s0, -8 * fs * fs * q.s2 + 2 * q.s0,
            4 * fs * fs * q.s2 - 2 * fs * q.s1 + q.s0};
}

std::array<double, 3> CentredMapping(const Quadratic& q, double fs)
{
    return {12 * fs * fs * q.s2 + 6 * fs * q.s1 + q.s0, -24 * fs * fs * q.s2 + 10 * q.s0,
            12 * fs * fs * q.s2 - 6 * fs * q.s1 + q.s0};
}

// The paper's mapping is stable while the resonance lies below sqrt(6) fs rad/s (30 Hz needs
// 77 samples a second); at a lower rate a section above 2 fs rad/s takes the bilinear
// transform, which is stable at every rate. At 100 Hz and above every section is the paper's.
bool TakesCentredMapping(const AnalogSection& section, double fs)
{
    return section.denominator.s0 < 4 * fs * fs * section.denominator.s2;
}

SecondOrderSection Digital(const AnalogSection& section, double fs, bool centred, double gain)
{
    const auto map = centred ? CentredMapping : Bilinear;
    const std::array<double, 3> b = map(section.numerator, fs);
    const std::array<double, 3> a = map(section.denominator, fs);
    return {gain * b[0] / a[0], gain * b[1] / a[0], gain * b[2] / a[0], a[1] / a[0], a[2] / a[0]};
}

}  // namespace

std::array<SecondOrderSection, 6> ApproximatingFilterSections(double rate)
{
    const std::array<AnalogSection, 6> analog = AnalogSections();
    std::array<SecondOrderSection, 6> sections;
    for (std::size_t i = 0; i < analog.size(); ++i) {
        const bool centred = i >= 2 && TakesCentredMapping(analog[i], rate);
        sections[i] = Digital(analog[i], rate, centred, i == 0 ? kGain : 1.0);
    }
    return sections;
}

double ApproximatingFilter::Step(double x)
{
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const SecondOrderSection& s = sections_[i];
        std::array<double, 2>& z = state_[i];
        const double y = s.b0 * x + z[0];
        z[0] = s.b1 * x - s.a1 * y + z[1];
        z[1] = s.b2 * x - s.a2 * y;
        x = y;
    }
    return x;
}

}  // namespace quivo::preview
