// Every desktop test runs inside one application on the offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "desktop/czechtexts.h"

namespace {

class TQtEnvironment : public testing::Environment {
  public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
        // Qt's own texts in Czech, as the program has them.
        zolvar::InstallQtCzech(*app_);
    }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[14] = "desktop_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new TQtEnvironment);

}  // namespace
