// The words of the settings' lists as the dialog offers them, each list an enumeration whose
// value is the item's place in the list: the panel's templates, the settings in words, the
// check's warnings and the preview all take their words from here.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quivo::settings {

/// How the A or B alarm relay switches off once on.
enum class RelayOff { StopButton, SetTimeElapsed, FallsToRelease };
inline constexpr std::array<std::string_view, 3> kRelayOffWords = {
    "停止ボタンが押されたらリレーOFF",
    "設定時間が経過したらリレーOFF",
    "震度がC解除の動作条件まで下がったらリレーOFF",
};

/// Which alarm relay's switch-on the C release relay waits for.
enum class ReleaseAfter { A, B };
inline constexpr std::array<std::string_view, 2> kReleaseAfterWords = {"A警報リレーがONの後", "B警報リレーがONの後"};

/// How the C release relay switches off once on.
enum class ReleaseOff { StopButton, SetTimeElapsed };
inline constexpr std::array<std::string_view, 2> kReleaseOffWords = {
    "停止ボタンが押されたらリレーOFF",
    "設定時間が経過したらリレーOFF",
};

/// When the buzzer sounds.
enum class BuzzerSounding { WhileA, WhileB, SetTimeAfterA, SetTimeAfterB };
inline constexpr std::array<std::string_view, 4> kBuzzerSoundingWords = {
    "A警報リレーがONの間",
    "B警報リレーがONの間",
    "A警報リレーがONになってから設定時間",
    "B警報リレーがONになってから設定時間",
};

/// The alarm relay a buzzer condition follows, and whether it sounds for the set time.
constexpr bool FollowsA(BuzzerSounding sounding)
{
    return sounding == BuzzerSounding::WhileA || sounding == BuzzerSounding::SetTimeAfterA;
}
constexpr bool SoundsForSetTime(BuzzerSounding sounding)
{
    return sounding == BuzzerSounding::SetTimeAfterA || sounding == BuzzerSounding::SetTimeAfterB;
}

namespace words_detail {

// Tenths 79 down to 10 as "7.9" .. "1.0"; the text each view of kIntensityWords points into.
inline constexpr auto kIntensityText = [] {
    std::array<std::array<char, 3>, 70> texts{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int tenths = 79 - static_cast<int>(i);
        texts[i] = {static_cast<char>('0' + tenths / 10), '.', static_cast<char>('0' + tenths % 10)};
    }
    return texts;
}();

}  // namespace words_detail

/// An intensity list from its top: "7.9" at place 0 down to "1.0" at place 69.
inline constexpr auto kIntensityWords = [] {
    std::array<std::string_view, words_detail::kIntensityText.size()> words{};
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = std::string_view(words_detail::kIntensityText[i].data(), 3);
    return words;
}();

/// A continuation list: whole seconds "1" to "9".
inline constexpr std::array<std::string_view, 9> kContinuationWords = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

/// A set time's millisecond list: "0", "100", .. "900".
inline constexpr std::array<std::string_view, 10> kMillisecondWords = {"0",   "100", "200", "300", "400",
                                                                       "500", "600", "700", "800", "900"};

}  // namespace quivo::settings
