// Port discovery: the friendly-name rule, the search of the tty class, and the refill of
// the port list with a pinned port.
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
using panel::ControlId;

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
        root_ = fs::temp_directory_path() / ("quivo-ttys-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "class");
        fs::create_directories(root_ / "dev");
    }
    void TearDown() override { fs::remove_all(root_); }

    // hardware: the tty has a device behind it; type: the UART type file, -1 for none.
    void AddTty(const std::string& name, bool hardware, int type, bool deviceNode = true)
    {
        const fs::path dir = root_ / "class" / name;
        fs::create_directories(dir);
        if (hardware)
            fs::create_directories(dir / "device");
        if (type >= 0)
            std::ofstream(dir / "type") << type << "\n";
        if (deviceNode)
            std::ofstream(root_ / "dev" / name);
    }

    std::vector<std::string> Found() const { return platform::ListSerialPortsIn(root_ / "class", root_ / "dev"); }
    std::string Dev(const std::string& name) const { return (root_ / "dev" / name).string(); }

    fs::path root_;
};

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
    EXPECT_TRUE(platform::ListSerialPortsIn(root_ / "missing", root_ / "dev").empty());
}

TEST(PortList, RefillPutsThePinnedPortFirstAndSelectsTheFirstEntry)
{
    struct Case {
        const char* name;
        std::vector<std::string> discovered;
        std::string pinned;
        std::vector<std::string> listed;
        int selection;
    };
    const Case cases[] = {
        {"nothing_present", {}, "", {}, -1},
        {"discovery_order_kept", {"/dev/ttyUSB1", "/dev/ttyS0"}, "", {"/dev/ttyUSB1", "/dev/ttyS0"}, 0},
        {"pinned_first", {"/dev/ttyS0"}, "/dev/pts/4", {"/dev/pts/4", "/dev/ttyS0"}, 0},
        {"pinned_alone", {}, "/dev/pts/4", {"/dev/pts/4"}, 0},
        {"pinned_not_twice", {"/dev/ttyS0", "/dev/ttyUSB0"}, "/dev/ttyUSB0", {"/dev/ttyUSB0", "/dev/ttyS0"}, 0},
        {"equal_names_both_listed", {"/dev/ttyS0", "/dev/ttyS0"}, "", {"/dev/ttyS0", "/dev/ttyS0"}, 0},
    };
    for (const Case& c : cases) {
        panel::HeadlessPanel panel;
        panel.SetItems(ControlId::PortList, {"old", "older"});
        panel.SetSelection(ControlId::PortList, 1);
        panel::OnBnClickedButtonGetPort(panel, c.discovered, c.pinned);
        EXPECT_EQ(panel.Items(ControlId::PortList), c.listed) << c.name;
        EXPECT_EQ(panel.Selection(ControlId::PortList), c.selection) << c.name;
    }
}

}  // namespace
}  // namespace quivo
