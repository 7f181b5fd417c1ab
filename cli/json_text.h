// The JSON text of quivo-cli's --json output, written by nlohmann/json: one writer for every
// command, so that every document is valid UTF-8 and no character of it acts on a terminal.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quivo::cli {

/// A JSON text that nlohmann wrote (a work record's line) with the controls it passes as they
/// are escaped as it escapes the others: DEL and the C1 controls as "\u007f" and "\u0080" to
/// "\u009f".
std::string WithControlsEscaped(std::string_view json);

/// `value` (nlohmann's json, keys sorted, or ordered_json, keys in their order) as JSON text,
/// `indent` as nlohmann takes it (-1 for one line), DEL and the C1 controls escaped. UTF-8
/// passes; a byte that is no UTF-8 stands as U+FFFD.
template <class Json>
std::string JsonText(const Json& value, int indent = 2)
{
    return WithControlsEscaped(value.dump(indent, ' ', false, Json::error_handler_t::replace));
}

}  // namespace quivo::cli
