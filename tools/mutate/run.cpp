#include "run.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

extern char** environ;

namespace tw::mutate {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The program's fatal exit, and the one of a missing response file, which comes before any
// exit handler exists.
constexpr int kFatalStatus = 255;
constexpr int kNoResponseFileStatus = 1;

constexpr auto kGraceToEnd = 10s;

pid_t Spawn(const Launch& launch) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, launch.folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, launch.output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
  environment.insert(environment.end(), launch.environment.begin(), launch.environment.end());
  // A sanitizer's report ends the run at once, so that it cannot be missed.
  environment.push_back("ASAN_OPTIONS=abort_on_error=0:detect_leaks=1");
  std::vector<char*> argv, envp;
  for (const std::string& word : launch.command) argv.push_back(const_cast<char*>(word.c_str()));
  for (const std::string& word : environment) envp.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Waits for the child until the deadline; true when it ended, with its status.
bool WaitUntil(pid_t pid, Clock::time_point deadline, int& status) {
  while (true) {
    if (waitpid(pid, &status, WNOHANG) == pid) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
}

int UdpSocket(uint16_t port = 0) {
  const int socket_fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  return socket_fd;
}

uint16_t PortOf(int socket_fd) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(socket_fd, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

void SendTo(int socket_fd, uint16_t port, const Bytes& bytes) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  sendto(socket_fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&address),
         sizeof address);
}

std::optional<std::pair<uint16_t, Bytes>> Receive(int socket_fd, int timeout_ms) {
  pollfd waiting{.fd = socket_fd, .events = POLLIN};
  if (poll(&waiting, 1, timeout_ms) <= 0) return std::nullopt;
  Bytes bytes(65536);
  sockaddr_in from{};
  socklen_t size = sizeof from;
  const ssize_t got =
      recvfrom(socket_fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&from), &size);
  if (got < 0) return std::nullopt;
  bytes.resize(got);
  return std::pair{ntohs(from.sin_port), bytes};
}

std::string FirstReport(const std::string& output_path) {
  std::ifstream in(output_path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.find("Sanitizer") != std::string::npos ||
        line.find("runtime error:") != std::string::npos) {
      return line;
    }
  }
  return {};
}

// Feeds the datagrams to the program from a port of our own, answering nothing.
void SendPackets(const Launch& launch) {
  const int socket_fd = UdpSocket();
  for (const Bytes& packet : launch.packets) {
    SendTo(socket_fd, launch.port, packet);
    while (Receive(socket_fd, 2)) {
    }
  }
  close(socket_fd);
}

}  // namespace

bool Ending::Fine() const {
  if (!report.empty()) return false;
  switch (how) {
    case How::Exited:
      return code == 0 || code == kFatalStatus || code == kNoResponseFileStatus;
    case How::Signalled:
      // Before it catches the signal, a program that was told to end ends by it.
      return told_to_end && code == SIGTERM;
    default:
      return false;
  }
}

std::string Ending::Describe() const {
  std::string text;
  switch (how) {
    case How::Exited:
      text = "status " + std::to_string(code);
      break;
    case How::Signalled:
      text = std::string("signal ") + sigabbrev_np(code) +
             (told_to_end ? " (not yet handled when told to end)" : "");
      break;
    case How::Hung:
      text = told_to_end ? "hang: did not end when told to" : "hang: past the time limit";
      break;
    case How::NoStart:
      text = "could not start the program";
      break;
  }
  if (!report.empty()) text += "; " + report;
  return text;
}

Ending Run(const Launch& launch) {
  Ending ending;
  const pid_t pid = Spawn(launch);
  if (pid < 0) return {.how = Ending::How::NoStart};
  const auto deadline = Clock::now() + std::chrono::seconds(launch.seconds);
  int status = 0;
  bool ended = false;
  if (!launch.packets.empty()) {
    // Once the program listens, which its start-up takes a moment to reach.
    ended = WaitUntil(pid, Clock::now() + 2s, status);
    if (!ended) SendPackets(launch);
  }
  ended = ended || WaitUntil(pid, deadline, status);
  if (!ended) {
    if (launch.plays_on) {
      ending.told_to_end = true;
      kill(pid, SIGTERM);
      ended = WaitUntil(pid, Clock::now() + kGraceToEnd, status);
    }
    if (!ended) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      ending.how = Ending::How::Hung;
    }
  }
  if (ended) {
    ending.how = WIFEXITED(status) ? Ending::How::Exited : Ending::How::Signalled;
    ending.code = WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status);
  }
  ending.report = FirstReport(launch.output);
  return ending;
}

std::vector<Bytes> RecordClientPackets(const std::string& program, const std::string& iwad,
                                       const std::string& folder) {
  const int to_server = UdpSocket();
  const int to_client = UdpSocket();
  const int probe = UdpSocket();
  const uint16_t server_port = PortOf(probe);  // Free now, for the server to bind.
  close(probe);
  const std::vector<std::string> environment{"SDL_VIDEODRIVER=dummy"};
  std::vector<Bytes> packets;
  std::thread server([&] {
    Run({{program, "-iwad", iwad, "-nosound", "-server", "-privateserver", "-nodes", "2", "-port",
          std::to_string(server_port), "-warp", "1"},
         environment,
         folder,
         folder + "/server.txt",
         8,
         true});
  });
  std::this_thread::sleep_for(2s);
  std::thread client([&] {
    Run({{program, "-iwad", iwad, "-nosound", "-connect",
          "127.0.0.1:" + std::to_string(PortOf(to_client))},
         environment,
         folder,
         folder + "/client.txt",
         6,
         true});
  });
  uint16_t client_port = 0;
  const auto until = Clock::now() + 5s;
  while (Clock::now() < until && packets.size() < 400) {
    if (auto datagram = Receive(to_client, 5)) {
      client_port = datagram->first;
      packets.push_back(datagram->second);
      SendTo(to_server, server_port, datagram->second);
    }
    while (auto datagram = Receive(to_server, 0)) {
      if (client_port) SendTo(to_client, client_port, datagram->second);
    }
  }
  client.join();
  server.join();
  close(to_server);
  close(to_client);
  return packets;
}

}  // namespace tw::mutate
