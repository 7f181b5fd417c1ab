// A work record in words for the user.
#include "operations/record_words.h"

#include <array>
#include <string_view>
#include <utility>

#include "operations/test_outputs.h"
#include "settings/parameter_meaning.h"

namespace quivo::operations {
namespace {

// The record's names of the operations besides the tests, with the dialog's words for them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kOperationWords = {{
    {"read", "読み込み"},
    {"write", "書き込み"},
    {"pc-exit", "PCモード解除"},
    {"clear-max", "計測最大震度クリア"},
    {"delete-history", "履歴消去"},
    {"export", "エクスポート"},
    {"report", "報告書作成"},
    {"job-start", "作業開始"},
    {"job-end", "作業終了"},
}};

// "A警報リレー試験 ON"; the outputs switched off together: "A警報リレー・C解除リレー試験 OFF".
std::string TestWords(const WorkRecord& record)
{
    std::string outputs;
    for (const TestOutput& output : kTestOutputs)
        if (TestNamesOutput(record, output.recordName))
            outputs += (outputs.empty() ? "" : "・") + std::string(output.label);
    if (outputs.empty())
        outputs = record.relay;
    const std::string state = record.state == "on" ? "ON" : record.state == "off" ? "OFF" : record.state;
    return outputs + "試験 " + state;
}

}  // namespace

std::string OperationWords(const WorkRecord& record)
{
    if (record.operation == "test")
        return TestWords(record);
    for (const auto& [name, words] : kOperationWords)
        if (record.operation == name)
            return std::string(words);
    return record.operation;
}

std::vector<std::string> SettingsWords(const settings::SettingsValues& values)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < settings::kParameterCount; ++i) {
        const settings::ParameterMeaning meaning = settings::MeaningOf(i, values[i]);
        lines.push_back(meaning.label + ": " + meaning.shown);
    }
    return lines;
}

}  // namespace quivo::operations
