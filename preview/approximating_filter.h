// The time-domain filter that approximates the agency's intensity filters, so that the
// intensity can be followed as the ground moves: Kunugi, Aoi, Nakamura, Suzuki, Morikawa and
// Fujiwara, "An improved approximating filter for real-time calculation of seismic
// intensity" (震度のリアルタイム演算に用いられる近似フィルタの改良), Zisin (J. Seismol. Soc.
// Japan) 2nd ser. 65, 223-230 (2013), doi:10.4294/zisin.65.223: six second-order sections
// and a gain, applied to each component of the acceleration.
#pragma once

#include <array>

namespace quivo::preview {

/// One second-order section at a sampling rate: y[k] = b0 x[k] + b1 x[k-1] + b2 x[k-2]
/// - a1 y[k-1] - a2 y[k-2].
struct SecondOrderSection {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

/// The six sections for `rate` samples per second, the gain included in the first.
std::array<SecondOrderSection, 6> ApproximatingFilterSections(double rate);

/// The filter over one component, sample by sample, starting from rest.
class ApproximatingFilter {
public:
    explicit ApproximatingFilter(double rate) : sections_(ApproximatingFilterSections(rate)) {}

    /// The filtered acceleration after the next sample `x`.
    double Step(double x);

private:
    std::array<SecondOrderSection, 6> sections_;
    std::array<std::array<double, 2>, 6> state_{};  // each section's two delays (transposed direct form II)
};

}  // namespace quivo::preview
