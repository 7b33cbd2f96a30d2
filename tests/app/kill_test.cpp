/*
 * Kills a forked game 200 times, a little later each round, and checks that the next one finds the
 * last balance told through the pipe, or one more.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "game_test.h"
#include "model/user_controller.h"

namespace qv {
namespace {

class KillTest : public GameTest {
 protected:
  // Tells the balance that it finds, then earns a Glimo a frame and tells each once it is saved.
  [[noreturn]] void SaveForEver(int pipe) noexcept {
    StartAs();
    while (write(pipe, &profile().glimos, sizeof(int)) > 0) {
      ++profile().glimos;
      UserController::SaveInQueue();
      Frames();
    }
    _exit(EXIT_FAILURE);
  }
};

TEST_F(KillTest, EachRestartFindsTheLastSaveOrTheOneBefore) {
  constexpr int kKills = 200;
  int saved = 1000;
  StartAs([&](Profile& profile) {
    Profiles::Veteran(profile);
    profile.glimos = saved;
  });
  UserController::SaveInQueue();
  Quit();

  for (int round = 0; round < kKills; ++round) {
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      close(told[0]);
      SaveForEver(told[1]);
    }
    // While this end stayed open here, the draining reads after the kill would wait for ever
    // instead of meeting the end of the pipe.
    close(told[1]);
    const auto hear = [&](int& balance) { return read(told[0], &balance, sizeof balance) > 0; };

    int found = -1;
    hear(found);
    // One more is right too: the kill can fall after a save but before its balance is told.
    EXPECT_THAT(found, testing::AnyOf(saved, saved + 1)) << "after kill " << round;
    EXPECT_TRUE(hear(saved));
    // The delay grows from 0 to 199 * 53 = 10547 microseconds, to move the kill across the saving.
    usleep(round * 53);
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    while (hear(saved)) continue;
    close(told[0]);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
  }

  StartAs();
  EXPECT_THAT(profile().glimos, testing::AnyOf(saved, saved + 1));
  EXPECT_EQ(profile().worldStatus.back(), WorldStatus::Open);
}

}  // namespace
}  // namespace qv
