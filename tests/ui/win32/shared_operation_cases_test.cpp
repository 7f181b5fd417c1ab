// The operation cases every front-end runs, through the Win32 dialog's real controls.
#include "tests/operations/operation_cases.h"
#include "tests/ui/win32/win32_operation_harness.h"

namespace quivo::operations::testing {
namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(Win32Dialog, OperationCases, Win32DialogFactory);

}  // namespace
}  // namespace quivo::operations::testing
