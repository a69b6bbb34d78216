#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace pelvoro {
namespace {

// A later copy asks from its own process; here from a thread of its own, while
// this thread runs the first copy's event loop.
bool askFromALaterCopy(const QString& name, int timeoutMs = 3000) {
  std::atomic<bool> answered = false, done = false;
  std::thread later([&] {
    answered = SingleInstance::askRunningCopyToShow(name, timeoutMs);
    done = true;
  });
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  later.join();
  return answered;
}

TEST(SingleInstance, ALaterCopyIsRefusedAndBringsTheFirstToTheFront) {
  int argc = 1;
  char program[] = "pelvoro_platform_tests";
  char* argv[] = {program};
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("pelvoro"));

  auto first = SingleInstance::claim(name);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SingleInstance::claim(name), nullptr) << "a second copy";
  int shown = 0;
  first->onShowRequest([&] { ++shown; });
  EXPECT_TRUE(askFromALaterCopy(name));
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(askFromALaterCopy(name));
  EXPECT_EQ(shown, 2);

  first.reset();
  EXPECT_FALSE(askFromALaterCopy(name, 300)) << "no copy runs: nobody answers";
  EXPECT_NE(SingleInstance::claim(name), nullptr) << "the next copy runs";
}

}  // namespace
}  // namespace pelvoro
