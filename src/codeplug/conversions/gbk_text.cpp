/*
 * Converts text between GBK and UTF-8 through iconv. Converter owns one iconv descriptor for its
 * lifetime, and its Convert pushes input through a scratch buffer and hands back whatever could
 * not be converted. The strict functions accept only a complete conversion and otherwise give
 * nothing. The lenient function keeps one converter across the whole text, writes "?" for each
 * byte that fails and resumes after it.
 */
#include "codeplug/conversions/gbk_text.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace mv38::codeplug {
namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Converter() {
        if (Valid()) iconv_close(handle_);
    }
    // Copying is deleted because each Converter closes its descriptor in the destructor, so a copy
    // would close the same handle twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // iconv_open signals failure by returning (iconv_t)-1, so that value is the only one treated
    // as invalid.
    bool Valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as it can; returns the bytes not converted (empty when all went through).
    std::string_view Convert(std::string_view input, std::string& output) {
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        // The buffer need not hold the whole result: when it fills, iconv stops with E2BIG, and
        // the loop appends what was produced and goes round again with an empty buffer.
        std::vector<char> buffer(input.size() * 4 + 16);
        while (inLeft > 0) {
            char* out = buffer.data();
            std::size_t outLeft = buffer.size();
            const std::size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
            output.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
            // Any other error (an invalid or incomplete sequence) stops the loop with in pointing
            // at the offending byte, which is where the returned rest begins.
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) break;
        }
        // The result views the caller's input, not a copy, so it is only valid while that input
        // is.
        return {in, inLeft};
    }

private:
    iconv_t handle_;
};

std::optional<std::string> ConvertStrictly(std::string_view input, const char* to, const char* from) {
    Converter converter(to, from);
    if (!converter.Valid()) return std::nullopt;
    std::string output;
    if (!converter.Convert(input, output).empty()) return std::nullopt;
    return output;
}

}  // namespace

std::optional<std::string> Utf8ToGbk(std::string_view utf8) { return ConvertStrictly(utf8, "GBK", "UTF-8"); }

std::optional<std::string> GbkToUtf8(std::string_view gbk) { return ConvertStrictly(gbk, "UTF-8", "GBK"); }

std::string GbkToUtf8Lenient(std::string_view gbk) {
    Converter converter("UTF-8", "GBK");
    // Without a usable converter each input byte becomes one "?", so the output has the input's
    // length.
    if (!converter.Valid()) return std::string(gbk.size(), '?');
    std::string output;
    while (!gbk.empty()) {
        const std::string_view rest = converter.Convert(gbk, output);
        if (rest.empty()) break;
        output.push_back('?');
        // Only one byte is skipped, so a bad two-byte sequence may give one "?" and then a retry
        // from its second byte.
        gbk = rest.substr(1);
    }
    return output;
}

}  // namespace mv38::codeplug
