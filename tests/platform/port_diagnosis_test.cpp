// Which step of opening a port fails, tried on real pseudo-terminals, files and folders.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/serial/port_diagnosis.h"
#include "platform/serial/serial_device.h"

namespace quivo::platform {
namespace {

namespace fs = std::filesystem;

constexpr int kAnyError = -1;
constexpr uid_t kNobody = 65534;

// A pseudo-terminal pair whose slave side plays the serial port, next to a scratch folder.
class PortScene {
public:
    PortScene()
    {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        char name[64] = {};
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0 ||
            ::ptsname_r(master_, name, sizeof name) != 0)
            ADD_FAILURE() << "no pseudo-terminal: " << std::strerror(errno);
        slave_ = name;
        std::error_code error;
        std::string pattern = (fs::temp_directory_path(error) / "quivo-diagnosis-XXXXXX").string();
        if (!error && ::mkdtemp(pattern.data()))
            folder_ = pattern;
    }
    ~PortScene()
    {
        device_.reset();
        if (holder_ >= 0)
            ::close(holder_);
        if (master_ >= 0)
            ::close(master_);
        std::error_code error;
        if (!folder_.empty())
            fs::remove_all(folder_, error);
    }

    const std::string& Slave() const { return slave_; }
    std::string InFolder(const char* name) const { return (folder_ / name).string(); }

    std::string RegularFile()
    {
        std::ofstream(InFolder("settings.txt")) << "ASI=45\n";
        return InFolder("settings.txt");
    }
    // Another program's hold on the port: an open descriptor with the exclusive lock.
    std::string SlaveLockedByAnotherHolder()
    {
        holder_ = ::open(slave_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        EXPECT_EQ(::flock(holder_, LOCK_EX | LOCK_NB), 0);
        return slave_;
    }
    std::string SlaveOpenedBySerialDevice()
    {
        device_ = std::make_unique<SerialDevice>();
        EXPECT_TRUE(device_->Open(slave_));
        return slave_;
    }

private:
    int master_ = -1;
    int holder_ = -1;
    std::string slave_;
    fs::path folder_;
    std::unique_ptr<SerialDevice> device_;
};

struct OpenCase {
    const char* name;
    std::string (*port)(PortScene&);
    PortProblem problem;
    int error;  // kAnyError where the system may fail the step either way
};

class PortDiagnosisTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(PortDiagnosisTest, NamesTheStepThatFails)
{
    const OpenCase& c = GetParam();
    PortScene scene;
    const PortDiagnosis diagnosis = DiagnosePortOpen(c.port(scene));
    EXPECT_EQ(diagnosis.problem, c.problem);
    if (c.error != kAnyError) {
        EXPECT_EQ(diagnosis.error, c.error) << std::strerror(diagnosis.error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ports, PortDiagnosisTest,
    ::testing::Values(
        OpenCase{"MissingPath", [](PortScene& s) { return s.InFolder("ttyUSB9"); }, PortProblem::Missing, ENOENT},
        OpenCase{"EmptyName", [](PortScene&) { return std::string(); }, PortProblem::Missing, ENOENT},
        // "null" must be /dev/null, a device but no terminal, and not a file in the working folder.
        OpenCase{"NameWithoutSlashIsInDev", [](PortScene&) { return std::string("null"); }, PortProblem::NotATerminal,
                 ENOTTY},
        OpenCase{"RegularFile", [](PortScene& s) { return s.RegularFile(); }, PortProblem::NotATerminal, ENOTTY},
        OpenCase{"Folder", [](PortScene& s) { return s.InFolder(""); }, PortProblem::Other, EISDIR},
        OpenCase{"FreeTerminal", [](PortScene& s) { return s.Slave(); }, PortProblem::None, 0},
        OpenCase{"LockedByAnotherProgram", [](PortScene& s) { return s.SlaveLockedByAnotherHolder(); },
                 PortProblem::Busy, EWOULDBLOCK},
        // Exclusive mode turns the open away (EBUSY), or for the superuser the lock does.
        OpenCase{"HeldBySerialDevice", [](PortScene& s) { return s.SlaveOpenedBySerialDevice(); }, PortProblem::Busy,
                 kAnyError}),
    [](const auto& info) { return std::string(info.param.name); });

// The diagnosis as seen by a user who is neither the device's owner nor the superuser.
PortDiagnosis DiagnoseAsNobody(const std::string& port)
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return {PortProblem::Other, errno};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        PortDiagnosis diagnosis{PortProblem::Other, EPERM};
        if (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0)
            diagnosis = DiagnosePortOpen(port);
        const bool sent = ::write(pipe[1], &diagnosis, sizeof diagnosis) == sizeof diagnosis;
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipe[1]);
    PortDiagnosis diagnosis{PortProblem::Other, ECHILD};
    const bool read = child > 0 && ::read(pipe[0], &diagnosis, sizeof diagnosis) == sizeof diagnosis;
    ::close(pipe[0]);
    int status = 0;
    if (child > 0)
        ::waitpid(child, &status, 0);
    return read ? diagnosis : PortDiagnosis{PortProblem::Other, ECHILD};
}

// The superuser opens anything, so as root (as in CI) a child gives up its rights first; any
// other user is kept out of a device node of its own by taking its own rights away.
TEST(PortPermission, DeviceNodeOfAnotherUserIsAPermissionProblem)
{
    PortScene scene;
    const bool root = ::geteuid() == 0;
    ASSERT_EQ(::chmod(scene.Slave().c_str(), root ? 0600 : 0000), 0) << std::strerror(errno);
    const PortDiagnosis diagnosis = root ? DiagnoseAsNobody(scene.Slave()) : DiagnosePortOpen(scene.Slave());
    EXPECT_EQ(diagnosis.problem, PortProblem::Permission) << std::strerror(diagnosis.error);
    EXPECT_EQ(diagnosis.error, EACCES);
}

struct TextCase {
    const char* name;
    PortDiagnosis diagnosis;
    std::string text;
};

class PortProblemTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(PortProblemTextTest, SaysWhatToDo)
{
    EXPECT_EQ(PortProblemText(GetParam().diagnosis), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Problems, PortProblemTextTest,
    ::testing::Values(TextCase{"None", {PortProblem::None, 0}, ""},
                      TextCase{"Missing", {PortProblem::Missing, ENOENT}, "ポートがありません"},
                      TextCase{"Permission",
                               {PortProblem::Permission, EACCES},
                               "ポートを開く権限がありません(dialout グループに入っていますか? "
                               "sudo usermod -aG dialout $USER の後、ログインし直してください)"},
                      TextCase{"Busy", {PortProblem::Busy, EBUSY}, "ポートは他のプログラムが使用中です"},
                      TextCase{"NotATerminal", {PortProblem::NotATerminal, ENOTTY}, "シリアルポートではありません"},
                      TextCase{"OtherGivesTheSystemsWords", {PortProblem::Other, EIO}, std::strerror(EIO)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quivo::platform
