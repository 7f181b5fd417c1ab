// The agency's instrumental intensity. The method is the one the agency announced (気象庁告示
// 第4号, 1996-02-15, the table of the intensity classes and its note on the instrumental
// intensity) and explains with the Yonago record of 2000 as its worked example (気象庁「計測
// 震度の算出方法」): the Fourier transform of each of the three components, multiplied by the
// period-effect filter sqrt(1/f), the high-cut filter (1 + 0.694y^2 + 0.241y^4 + 0.0557y^6 +
// 0.009664y^8 + 0.00134y^10 + 0.000155y^12)^(-1/2) with y = f/10 and the low-cut filter
// sqrt(1 - exp(-(f/0.5)^3)), f in Hz; back to time; the vector sum of the three; a0, the
// largest a such that the sum gets to a or above for 0.3 s in all; I = 2 log10 a0 + 0.94,
// rounded at the third decimal and cut below the first.
#include "preview/jma_intensity.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include <unsupported/Eigen/FFT>

namespace quivo::preview {
namespace {

double IntensityFilter(double f)
{
    if (f <= 0)
        return 0;
    const double y = f / 10;
    const double y2 = y * y;
    const double highCut =
        1 /
        std::sqrt(1 + y2 * (0.694 + y2 * (0.241 + y2 * (0.0557 + y2 * (0.009664 + y2 * (0.00134 + y2 * 0.000155))))));
    const double lowCut = std::sqrt(1 - std::exp(-std::pow(f / 0.5, 3)));
    return std::sqrt(1 / f) * highCut * lowCut;
}

// The length of the transform: a power of two at least twice the record, so that the zeros
// after it keep the filters' response to its end from wrapping round onto its start.
std::size_t TransformLength(std::size_t samples)
{
    std::size_t length = 2;
    while (length < 2 * samples)
        length *= 2;
    return length;
}

// One component through the filters, added squared into `vectorSquares`.
void AddFilteredSquares(const std::vector<double>& acceleration, double rate, Eigen::FFT<double>& fft,
                        std::vector<double>& signal, std::vector<std::complex<double>>& spectrum,
                        std::vector<double>& vectorSquares)
{
    std::fill(std::copy(acceleration.begin(), acceleration.end(), signal.begin()), signal.end(), 0.0);
    fft.fwd(spectrum, signal);
    const double binWidth = rate / static_cast<double>(signal.size());
    for (std::size_t k = 0; k < spectrum.size(); ++k)
        spectrum[k] *= IntensityFilter(static_cast<double>(k) * binWidth);
    fft.inv(signal, spectrum, static_cast<Eigen::Index>(signal.size()));
    for (std::size_t i = 0; i < vectorSquares.size(); ++i)
        vectorSquares[i] += signal[i] * signal[i];
}

}  // namespace

InstrumentalIntensity IntensityOfAcceleration(double a)
{
    const double intensity = a > 0 ? 2 * std::log10(a) + 0.94 : 0;
    const int hundredths = std::max(0, static_cast<int>(std::lround(intensity * 100)));
    return {a, hundredths, hundredths / 10};
}

std::size_t SamplesInThreeTenths(double rate)
{
    // 0.3 * 100 is a hair above 30 in binary: the margin keeps whole counts whole.
    return static_cast<std::size_t>(std::ceil(0.3 * rate - 1e-9));
}

InstrumentalIntensity MeasureJmaIntensity(const StrongMotionRecord& record)
{
    const std::size_t samples = record.Samples();
    Eigen::FFT<double> fft;
    fft.SetFlag(Eigen::FFT<double>::HalfSpectrum);
    std::vector<double> signal(TransformLength(samples));
    std::vector<std::complex<double>> spectrum;
    std::vector<double> vectorSquares(samples, 0.0);
    for (Component component : kComponents)
        AddFilteredSquares(record.Of(component), record.rate, fft, signal, spectrum, vectorSquares);
    // A record shorter than 0.3 s never reaches any a for 0.3 s.
    const std::size_t reached = SamplesInThreeTenths(record.rate);
    if (reached == 0 || reached > samples)
        return IntensityOfAcceleration(0);
    // The a reached for 0.3 s in all is the smallest of the `reached` largest samples.
    std::nth_element(vectorSquares.begin(), vectorSquares.begin() + static_cast<std::ptrdiff_t>(reached - 1),
                     vectorSquares.end(), std::greater<>());
    return IntensityOfAcceleration(std::sqrt(vectorSquares[reached - 1]));
}

PeakAccelerations MeasurePeaks(const StrongMotionRecord& record)
{
    PeakAccelerations peaks;
    for (std::size_t i = 0; i < record.Samples(); ++i) {
        double squares = 0;
        for (std::size_t c = 0; c < kComponents.size(); ++c) {
            const double value = record.accelerations[c][i];
            peaks.components[c] = std::max(peaks.components[c], std::abs(value));
            squares += value * value;
        }
        peaks.vector = std::max(peaks.vector, std::sqrt(squares));
    }
    return peaks;
}

}  // namespace quivo::preview
