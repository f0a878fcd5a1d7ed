// A module family of the dispatcher's tests: one module window, registered from this library,
// which the test program links whole as tabulon links the module families.
#include <QWidget>

#include "stats/app/moduleregistry.h"

namespace {

constexpr int TestModuleCode = 4242;

void OpenTestModule(int&) {
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("Ttestmoduleform"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

}  // namespace

STATS_REGISTER_MODULE(TestModuleCode, OpenTestModule)
