// Shift_JIS to UTF-8 through the C library's iconv.
#include "platform/system_text/shift_jis_text.h"

#include <iconv.h>

#include <cerrno>

namespace quivo::platform {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// A C library without the code page still keeps the ASCII letters and digits of a name.
std::string AsciiAlone(std::string_view text)
{
    std::string utf8;
    for (const char byte : text)
        utf8 += static_cast<unsigned char>(byte) < 0x80 ? std::string_view(&byte, 1) : kReplacement;
    return utf8;
}

// One converter for one call: iconv_t keeps shift state and is not shared between threads.
class Converter {
public:
    // CP932 rather than SHIFT_JIS: the files come from Windows, whose code page adds NEC and
    // IBM characters (circled digits, Roman numerals) that plain Shift_JIS lacks.
    Converter() : handle_(iconv_open("UTF-8", "CP932")) {}
    ~Converter()
    {
        if (handle_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::string Convert(std::string_view text)
    {
        std::string utf8;
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            return AsciiAlone(text);
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        while (inLeft > 0) {
            char buffer[256];
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
            utf8.append(buffer, static_cast<std::size_t>(out - buffer));
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
                utf8 += kReplacement;
                ++in;
                --inLeft;
                iconv(handle_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return utf8;
    }

private:
    iconv_t handle_;
};

}  // namespace

std::string Utf8FromShiftJis(std::string_view text)
{
    return Converter().Convert(text);
}

}  // namespace quivo::platform
