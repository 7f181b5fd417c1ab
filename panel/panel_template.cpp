// Item lists, set-time fields and control set of the main panel.
#include "panel/panel_template.h"

#include <map>

#include "res/dialog_template.h"
#include "settings/parameter_table.h"

namespace quivo::panel {
namespace {

// Each parameter list holds its parameter's words; the port list is filled at run time.
const std::map<res::ControlId, std::vector<std::string>>& ItemTable()
{
    static const std::map<res::ControlId, std::vector<std::string>> table = [] {
        std::map<res::ControlId, std::vector<std::string>> lists = {{res::ControlId::PortList, {}}};
        for (const settings::Parameter& parameter : settings::kParameters) {
            if (parameter.controls.list)
                lists[*parameter.controls.list] = {parameter.items.begin(), parameter.items.end()};
            if (parameter.controls.offList)
                lists[*parameter.controls.offList] = {parameter.offItems.begin(), parameter.offItems.end()};
        }
        return lists;
    }();
    return table;
}

}  // namespace

const std::vector<res::ControlId>& ListControls()
{
    static const std::vector<res::ControlId> lists = [] {
        std::vector<res::ControlId> ids;
        for (const auto& [id, items] : ItemTable())
            ids.push_back(id);
        return ids;
    }();
    return lists;
}

const std::vector<std::string>& ListItems(res::ControlId list)
{
    static const std::vector<std::string> none;
    const auto& table = ItemTable();
    const auto found = table.find(list);
    return found == table.end() ? none : found->second;
}

// A set-time field holds whole seconds: the range of its parameter's values, in seconds.
SetTimeField SecondsField(res::ControlId edit, settings::key::Position key)
{
    const settings::Parameter& parameter = settings::kParameters[key];
    return {edit, *parameter.controls.spin, parameter.low / settings::kTicksPerSecond,
            parameter.high / settings::kTicksPerSecond};
}

const std::vector<SetTimeField>& SetTimeFields()
{
    using enum res::ControlId;
    namespace key = settings::key;
    static const std::vector<SetTimeField> fields = {
        SecondsField(ASetTimeEdit, key::ART),
        SecondsField(BSetTimeEdit, key::BRT),
        SecondsField(CSetTimeEdit, key::CRT),
        SecondsField(BuzzerSetTimeEdit, key::BZT),
    };
    return fields;
}

const SetTimeField* FieldOfSpin(res::ControlId spin)
{
    for (const auto& field : SetTimeFields())
        if (field.spin == spin)
            return &field;
    return nullptr;
}

const std::vector<res::ControlId>& CheckControls()
{
    static const std::vector<res::ControlId> boxes = {res::ControlId::ARelayCheck, res::ControlId::BRelayCheck,
                                                      res::ControlId::CRelayCheck, res::ControlId::BuzzerCheck,
                                                      res::ControlId::RecordCheck};
    return boxes;
}

const std::vector<res::ControlId>& InteractiveControls()
{
    // Every control of the template with an id of its own, in template order: the labels and
    // group frames have none.
    static const std::vector<res::ControlId> controls = [] {
        std::vector<res::ControlId> ids;
        for (const res::DialogItem& item : res::MainPanelTemplate().items)
            if (item.id != res::kStaticId)
                ids.push_back(static_cast<res::ControlId>(item.id));
        return ids;
    }();
    return controls;
}

}  // namespace quivo::panel
