#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One widget application for a whole suite; suites that need one list this
// file among their sources.
class QtEnvironment : public testing::Environment {
public:
    void SetUp() override { application = std::make_unique<QApplication>(argc, argv); }
    void TearDown() override { application.reset(); }

private:
    int argc = 1;
    char name[16] = "widget_test";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> application;
};

const testing::Environment* const qtEnvironment = testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
