/*
 * Starts a hidden X server, points this process's environment at it, and watches one pixel to tell
 * when a program has drawn something. XServer writes a cookie, runs Xvfb as a Process, waits
 * through MillisecondsUntil for the display number, and only then connects. Programs started
 * afterwards inherit the environment, so an XServer must exist before they do. Its members are
 * destroyed in reverse order: the server ends before the folder holding its cookie goes.
 */
#include "bench/x_server.h"

#include <X11/Xauth.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

namespace qv {
namespace {

using namespace std::chrono_literals;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// Keeps the 24 bits of colour and ignores the rest of the pixel's word.
constexpr unsigned long kColorBits = 0xffffff;

// Writes a file of one fresh cookie that serves any display, since the server picks its number
// only once it runs. Returns the file's path.
std::string WriteCookie(const std::string& folder) {
  std::random_device entropy;
  std::string secret(16, '\0');
  for (char& byte : secret) byte = static_cast<char>(entropy());
  std::string protocol = "MIT-MAGIC-COOKIE-1";
  std::string none;
  Xauth entry{.family = FamilyWild,
              .address_length = 0,
              .address = none.data(),
              .number_length = 0,
              .number = none.data(),
              .name_length = static_cast<unsigned short>(protocol.size()),
              .name = protocol.data(),
              .data_length = static_cast<unsigned short>(secret.size()),
              .data = secret.data()};
  const std::string path = folder + "/cookie";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  const bool written = file && XauWriteAuth(file, &entry) == 1;
  // fclose runs even if the write failed, so the file is never left open, and its own result
  // counts because buffered bytes may reach the disk only then.
  if (!file || std::fclose(file) != 0 || !written) {
    throw std::runtime_error("Cannot write the X server's cookie");
  }
  return path;
}

}  // namespace

Process::Process(std::vector<std::string> command) {
  std::vector<char*> words;
  // These pointers reach into the strings of command, which must stay unchanged until the spawn is
  // done. The list ends with a null pointer, as argv must.
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  posix_spawn_file_actions_t silenced;
  posix_spawn_file_actions_init(&silenced);
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&silenced, stream, "/dev/null", O_WRONLY, 0);
  }
  // Returns the error number instead of setting errno. If this throws, the destructor does not
  // run, so no signal is sent to an id that was never filled in.
  const int error = posix_spawnp(&id_, words[0], &silenced, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&silenced);
  if (error != 0) throw std::runtime_error(command[0] + " does not start");
}

Process::~Process() {
  kill(id_, SIGTERM);
  // Collects the ended child, so that it does not linger as a zombie.
  waitpid(id_, nullptr, 0);
}

// exec replaces the shell with Xvfb, so the SIGTERM from ~Process reaches the server itself. The
// shell's own redirection overrides the /dev/null that Process sets up, and the display number
// lands in the file.
XServer::XServer()
    : cookie_(WriteCookie(folder_.path())),
      server_({"sh", "-c",
               "exec Xvfb -displayfd 1 -auth \"$3\" -screen 0 $1x$2x24 -br -nocursor -noreset "
               ">\"$0/display\"",
               folder_.path(), std::to_string(kWidth), std::to_string(kHeight), cookie_}) {
  std::string number;
  // The file may be absent, empty or half written at first. Only the closing newline shows that
  // the number is complete.
  MillisecondsUntil(
      [&] { return (number = ReadFile(folder_.path() + "/display").value_or("")).ends_with('\n'); },
      "Xvfb");
  number.pop_back();
  setenv("DISPLAY", (":" + number).c_str(), true);
  setenv("XAUTHORITY", cookie_.c_str(), true);
  setenv("SDL_VIDEODRIVER", "x11", true);
  setenv("SDL_AUDIODRIVER", "dummy", true);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true);
  unsetenv("XDG_CURRENT_DESKTOP");
  connection_ = XOpenDisplay(nullptr);
  if (!connection_) throw std::runtime_error("Xvfb does not answer");
}

XServer::~XServer() { XCloseDisplay(connection_); }

bool XServer::ShowsPicture() const {
  XImage* image = XGetImage(connection_, DefaultRootWindow(connection_), kWidth / 2, kHeight / 2, 1,
                            1, AllPlanes, ZPixmap);
  const bool lit = (XGetPixel(image, 0, 0) & kColorBits) != 0;
  XDestroyImage(image);
  return lit;
}

double MillisecondsUntil(const std::function<bool()>& done, const std::string& what) {
  const auto start = std::chrono::steady_clock::now();
  const auto waited = [&] { return std::chrono::steady_clock::now() - start; };
  while (!done()) {
    if (waited() > 60s) throw std::runtime_error("Waited a minute in vain for " + what);
    std::this_thread::sleep_for(1ms);
  }
  return waited() / 1.0ms;
}

}  // namespace qv
