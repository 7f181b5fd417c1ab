// How the fuzz targets report a broken invariant: a message naming it, then an abort, which
// libFuzzer records as a crash together with the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace quivo::fuzz {

[[noreturn]] inline void Fail(std::string_view what, std::string_view detail = {})
{
    std::fprintf(stderr, "\n*** broken invariant: %.*s\n", static_cast<int>(what.size()), what.data());
    if (!detail.empty())
        std::fprintf(stderr, "--- detail:\n%.*s\n", static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void Check(bool holds, std::string_view what, std::string_view detail = {})
{
    if (!holds)
        Fail(what, detail);
}

}  // namespace quivo::fuzz
