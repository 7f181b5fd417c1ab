// Port discovery: the friendly-name rule, the search of the tty class, and the refill of
// the port list with a pinned port, descriptions and the port chosen after a refill.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "panel/headless_panel.h"
#include "panel/port_list.h"
#include "platform/ports/port_name_rule.h"
#include "platform/ports/tty_search_linux.h"

namespace quivo {
namespace {

namespace fs = std::filesystem;
using res::ControlId;

// The cases pin the rule down: only an upper-case "(COM" is looked for, its first appearance wins
// and the last character is dropped, so "Prolific (COM4) (COM5)" gives "COM4 (COM5"; "Printer Port
// (LPT1)" and the lower-case "com port (com7)" only lose their final ")", and an empty name stays
// empty.
TEST(PortNameRule, FriendlyNamesBecomePortNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"USB Serial Port (COM3)", "COM3"},
        {"Communications Port (COM1)", "COM1"},
        {"Printer Port (LPT1)", "Printer Port (LPT1"},
        {"Silicon Labs CP210x USB to UART Bridge (COM12)", "COM12"},
        {"Prolific (COM4) (COM5)", "COM4 (COM5"},
        {"com port (com7)", "com port (com7"},
        {"", ""},
    };
    for (auto [friendly, port] : cases)
        EXPECT_EQ(platform::PortNameFromFriendlyName(friendly), port) << friendly;
}

// A tty class tree and device directory that tests lay out as they need.
class FakeTtys : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps this directory apart from other test processes, and anything left
        // from an earlier run is removed before the class and dev directories are made.
        root_ = fs::temp_directory_path() / ("quivo-ttys-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "class");
        fs::create_directories(root_ / "dev");
    }
    void TearDown() override { fs::remove_all(root_); }

    // hardware: the tty has a device behind it; type: the UART type file, -1 for none.
    void AddTty(const std::string& name, bool hardware, int type, bool deviceNode = true)
    {
        // One directory per tty under class: a device subdirectory marks hardware behind the tty,
        // and the type file holds the number followed by a line feed.
        const fs::path dir = root_ / "class" / name;
        fs::create_directories(dir);
        if (hardware)
            fs::create_directories(dir / "device");
        if (type >= 0)
            std::ofstream(dir / "type") << type << "\n";
        // An empty file under dev is all the search sees of the device node; the temporary stream
        // creates it and closes it at once.
        if (deviceNode)
            std::ofstream(root_ / "dev" / name);
    }

    std::vector<std::string> Found() const { return platform::ListSerialPortsIn(root_ / "class", root_ / "dev"); }
    std::string Dev(const std::string& name) const { return (root_ / "dev" / name).string(); }

    fs::path root_;
};

// Kept are the three with hardware and a node, plus ttyS0 whose type is 4; dropped are ttyS1 with
// type 0, tty1 and ptmx with no device, and ttyUSB5 with no node. Names sort by prefix and then by
// number, so ttyUSB2 comes before ttyUSB10.
TEST_F(FakeTtys, ListsPresentSerialDevicesInNumberingOrder)
{
    AddTty("ttyUSB10", true, -1);
    AddTty("ttyS0", true, 4);
    AddTty("ttyUSB2", true, -1);
    AddTty("ttyACM0", true, -1);
    AddTty("ttyS1", true, 0);   // a legacy port no chip answers at
    AddTty("tty1", false, -1);  // a virtual console
    AddTty("ptmx", false, -1);
    AddTty("ttyUSB5", true, -1, false);  // gone from /dev already
    EXPECT_EQ(Found(), (std::vector<std::string>{Dev("ttyACM0"), Dev("ttyS0"), Dev("ttyUSB2"), Dev("ttyUSB10")}));
}

TEST_F(FakeTtys, NothingPresentOrNoTtyClassGivesAnEmptyList)
{
    AddTty("tty0", false, -1);
    EXPECT_TRUE(Found().empty());
    // A class directory that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(platform::ListSerialPortsIn(root_ / "missing", root_ / "dev").empty());
}

TEST(PortList, FirstFillPutsThePinnedPortFirstAndSelectsTheFirstEntry)
{
    using P = panel::PortChoice;
    struct Case {
        const char* name;
        std::vector<P> discovered;
        P pinned;
        std::vector<std::string> listed;
        std::vector<std::string> descriptions;
        int selection;
    };
    // An empty pinned port adds nothing. A pinned port goes first, appears once even when it is
    // also discovered, and then takes the discovered description ("CP2102") over its own empty
    // one; two discovered entries with equal names are both kept.
    const Case cases[] = {
        {"nothing_present", {}, {}, {}, {}, -1},
        {"discovery_order_kept",
         {{"/dev/ttyUSB1", "FTDI"}, {"/dev/ttyS0", ""}},
         {},
         {"/dev/ttyUSB1", "/dev/ttyS0"},
         {"FTDI", ""},
         0},
        {"pinned_first",
         {{"/dev/ttyS0", "UART"}},
         {"/dev/pts/4", "demo"},
         {"/dev/pts/4", "/dev/ttyS0"},
         {"demo", "UART"},
         0},
        {"pinned_alone", {}, {"/dev/pts/4", ""}, {"/dev/pts/4"}, {""}, 0},
        {"pinned_not_twice_and_described_by_discovery",
         {{"/dev/ttyS0", "UART"}, {"/dev/ttyUSB0", "CP2102"}},
         {"/dev/ttyUSB0", ""},
         {"/dev/ttyUSB0", "/dev/ttyS0"},
         {"CP2102", "UART"},
         0},
        {"equal_names_both_listed", {{"COM3", "a"}, {"COM3", "b"}}, {}, {"COM3", "COM3"}, {"a", "b"}, 0},
    };
    for (const Case& c : cases) {
        // A fresh panel per case, since a refill also looks at the list it replaces.
        panel::HeadlessPanel panel;
        panel::OnBnClickedButtonGetPort(panel, c.discovered, c.pinned);
        EXPECT_EQ(panel.Items(ControlId::PortList), c.listed) << c.name;
        EXPECT_EQ(panel.ItemDescriptions(ControlId::PortList), c.descriptions) << c.name;
        EXPECT_EQ(panel.Selection(ControlId::PortList), c.selection) << c.name;
    }
}

TEST(PortList, RefillSelectsAPortThatAppearedElseKeepsTheChoice)
{
    struct Case {
        const char* name;
        std::vector<std::string> before;
        int selectedBefore;
        std::vector<std::string> now;
        std::string selected;
    };
    // The first name not in the old list is selected; with none new, the old choice is found by
    // name wherever it moved, as "COM4" from index 2 to 0; a vanished or absent choice falls back
    // to the first entry, and an empty list selects nothing.
    const Case cases[] = {
        {"cable_plugged_in", {"COM1", "COM3"}, 0, {"COM1", "COM7", "COM3"}, "COM7"},
        {"cable_plugged_in_while_another_chosen", {"COM1", "COM3"}, 1, {"COM1", "COM3", "COM7"}, "COM7"},
        {"two_appeared_the_first_wins", {"COM1"}, 0, {"COM8", "COM1", "COM9"}, "COM8"},
        {"nothing_new_keeps_the_choice", {"COM1", "COM3", "COM4"}, 2, {"COM4", "COM1", "COM3"}, "COM4"},
        {"chosen_one_gone_first_entry", {"COM1", "COM3"}, 1, {"COM1"}, "COM1"},
        {"nothing_chosen_first_entry", {"COM1", "COM3"}, -1, {"COM3", "COM1"}, "COM3"},
        {"all_gone_nothing_selected", {"COM1"}, 0, {}, ""},
    };
    for (const Case& c : cases) {
        panel::HeadlessPanel panel;
        panel.SetItems(ControlId::PortList, c.before);
        panel.SetSelection(ControlId::PortList, c.selectedBefore);
        std::vector<panel::PortChoice> discovered;
        for (const std::string& name : c.now)
            discovered.push_back({name, "device of " + name});
        // No pinned port, so the list is exactly the discovered names.
        panel::OnBnClickedButtonGetPort(panel, discovered, {});
        EXPECT_EQ(panel.Items(ControlId::PortList), c.now) << c.name;
        EXPECT_EQ(panel.Text(ControlId::PortList), c.selected) << c.name;
    }
}

}  // namespace
}  // namespace quivo
