// A desktop that nobody sees: Xvfb at 1920 by 1080, and the programs that are started on it.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"

struct _XDisplay;

namespace qv {

// A program that runs for as long as this lives.
class Process {
 public:
  explicit Process(std::vector<std::string> command);
  Process(const Process&) = delete;
  ~Process();

  pid_t id() const { return id_; }

 private:
  pid_t id_ = 0;
};

// From now on this process and its children open their windows here, draw with software OpenGL
// and play to a sound card that nobody hears. The server admits only those who hold its fresh
// cookie: no other program's windows come here, and ours go to no other server.
class XServer {
 public:
  XServer();
  ~XServer();

  // Whether anything but the black desktop is in the middle of the screen.
  bool ShowsPicture() const;

 private:
  TemporaryFolder folder_;
  std::string cookie_;
  Process server_;
  _XDisplay* connection_ = nullptr;
};

// Asks every millisecond, and returns how many have passed. Throws when that takes too long.
double MillisecondsUntil(const std::function<bool()>& done, const std::string& what);

}  // namespace qv
