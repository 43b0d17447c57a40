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

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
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
// How long a program that has shown that it plays goes on before it is told to end: some fifty
// tics, enough to read what a saved game or a script holds and to run it.
constexpr auto kPlayMoment = 1500ms;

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

// A started program and the end of its time.
struct Child {
  pid_t pid;
  Clock::time_point deadline;
  int status = 0;
  bool ended = false;

  // True once it has ended; waits at most until `until`, and never past the deadline.
  bool WaitUntil(Clock::time_point until) {
    if (!ended) ended = mutate::WaitUntil(pid, std::min(until, deadline), status);
    return ended;
  }
  bool Running() { return !WaitUntil(Clock::now()); }
  bool InTime() const { return Clock::now() < deadline; }

  void Kill() {
    if (ended) return;
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    ended = true;
  }
};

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

// A port that is free now, for a program to bind.
uint16_t FreePort() {
  const int probe = UdpSocket();
  const uint16_t port = PortOf(probe);
  close(probe);
  return port;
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

void Drain(int socket_fd) {
  while (Receive(socket_fd, 0)) {
  }
}

int MillisecondsSince(Clock::time_point start) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// A query, which any server answers, from a port of its own; the datagrams that reached the
// server before it have then been read.
const Bytes kQuery{0x00, 0x0d};

// True once the server at `port` answers, within `patience`; false when it ended or did not.
bool AwaitAnswer(Child& child, uint16_t port, std::chrono::milliseconds patience) {
  const int socket_fd = UdpSocket();
  const auto until = Clock::now() + patience;
  bool answered = false;
  while (!answered && child.Running() && child.InTime() && Clock::now() < until) {
    SendTo(socket_fd, port, kQuery);
    answered = Receive(socket_fd, 50).has_value();
  }
  close(socket_fd);
  return answered;
}

bool OutputHas(const std::string& output_path, const std::string& text) {
  std::ifstream in(output_path);
  const std::string output{std::istreambuf_iterator<char>(in), {}};
  return output.find(text) != std::string::npos;
}

// Waits for the text in the program's output; true when it came before the program ended.
bool AwaitLine(Child& child, const std::string& output_path, const std::string& text) {
  while (child.Running() && child.InTime()) {
    if (OutputHas(output_path, text)) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

bool IsDisconnect(const Bytes& datagram) {
  return datagram.size() >= 2 && datagram[0] == 0x00 && datagram[1] == 0x08;
}
const Bytes kDisconnected{0x00, 0x09};

// The reliable game start that a server sends each client.
bool IsGameStart(const Bytes& datagram) {
  return datagram.size() >= 2 && datagram[0] == 0x80 && datagram[1] == 0x05;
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

// The runner as a client of the program: once it listens, the datagrams go to it one after
// another, answered by nothing. True when the program read them all and still answers.
bool TalkToServer(const Launch& launch, Child& child) {
  constexpr auto kStartPatience = 60s, kEndPatience = 5s;
  if (!AwaitAnswer(child, launch.port, kStartPatience)) return false;
  const int socket_fd = UdpSocket();
  for (const Datagram& datagram : launch.packets) {
    SendTo(socket_fd, launch.port, datagram.bytes);
    while (Receive(socket_fd, 2)) {
    }
  }
  close(socket_fd);
  return AwaitAnswer(child, launch.port, kEndPatience);
}

// The runner as the server that the program joins at `socket_fd`: its first datagram starts the
// clock, and each of ours goes out when the program has said what it had said before it, or a
// moment after its time. True when the program still talks after the last.
bool TalkToClient(const Launch& launch, Child& child, int socket_fd) {
  constexpr auto kEndPatience = 2s;  // A client keeps its server in mind every second.
  constexpr int kSilenceMs = 1000;
  std::optional<std::pair<uint16_t, Bytes>> first;
  while (!first && child.Running() && child.InTime()) first = Receive(socket_fd, 50);
  if (!first) return false;
  const auto start = Clock::now();
  int heard = 1;
  for (const Datagram& datagram : launch.packets) {
    while (heard < datagram.answers && MillisecondsSince(start) < datagram.at_ms + kSilenceMs &&
           child.Running()) {
      if (Receive(socket_fd, 2)) ++heard;
    }
    SendTo(socket_fd, first->first, datagram.bytes);
  }
  Drain(socket_fd);
  const auto until = Clock::now() + kEndPatience;
  while (Clock::now() < until && child.Running()) {
    if (Receive(socket_fd, 50)) return true;
  }
  return false;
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
  // A server's port is taken before its client starts.
  const int server_socket = launch.peer == Peer::Server ? UdpSocket(launch.port) : -1;
  const pid_t pid = Spawn(launch);
  if (pid < 0) {
    if (server_socket >= 0) close(server_socket);
    return {.how = Ending::How::NoStart};
  }
  Child child{pid, Clock::now() + std::chrono::seconds(launch.seconds)};
  // Until the program has shown that it plays: it took the datagrams, or printed the line.
  if (launch.peer == Peer::Client) TalkToServer(launch, child);
  if (launch.peer == Peer::Server) TalkToClient(launch, child, server_socket);
  if (!launch.playing_line.empty()) AwaitLine(child, launch.output, launch.playing_line);
  Ending ending;
  if (launch.plays_on) {
    const auto wait = [&](Clock::time_point until) {
      if (child.ended) return true;
      if (server_socket < 0) return WaitUntil(pid, until, child.status);
      // A client that leaves waits for its server to say goodbye.
      while (!(child.ended = mutate::WaitUntil(pid, Clock::now(), child.status)) &&
             Clock::now() < until) {
        if (auto datagram = Receive(server_socket, 5); datagram && IsDisconnect(datagram->second)) {
          SendTo(server_socket, datagram->first, kDisconnected);
        }
      }
      return child.ended;
    };
    child.ended = wait(std::min(child.deadline, Clock::now() + kPlayMoment));
    if (!child.ended) {
      ending.told_to_end = true;
      kill(pid, SIGTERM);
      child.ended = wait(Clock::now() + kGraceToEnd);
    }
  } else {
    child.WaitUntil(child.deadline);
  }
  if (!child.ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &child.status, 0);
    ending.how = Ending::How::Hung;
  } else {
    ending.how = WIFEXITED(child.status) ? Ending::How::Exited : Ending::How::Signalled;
    ending.code = WIFEXITED(child.status) ? WEXITSTATUS(child.status) : WTERMSIG(child.status);
  }
  if (server_socket >= 0) close(server_socket);
  ending.report = FirstReport(launch.output);
  return ending;
}

Conversation RecordConversation(const std::string& program, const std::string& iwad,
                                const std::string& folder) {
  constexpr auto kGameMoment = 1s;  // Recorded once the game has started.
  constexpr auto kPatience = 60s;
  const std::vector<std::string> environment{"SDL_VIDEODRIVER=dummy"};
  const uint16_t server_port = FreePort();
  Launch server{
      {program, "-iwad", iwad, "-nosound", "-quickstart", "0", "-server", "-privateserver",
       "-nodes", "2", "-port", std::to_string(server_port), "-warp", "1"},
      environment,
      folder,
      folder + "/server.txt",
      0,
      true};
  const int to_server = UdpSocket();
  const int to_client = UdpSocket();
  Launch client{{program, "-iwad", iwad, "-nosound", "-quickstart", "0", "-connect",
                 "127.0.0.1:" + std::to_string(PortOf(to_client))},
                environment,
                folder,
                folder + "/client.txt",
                0,
                true};
  Conversation conversation;
  const pid_t server_pid = Spawn(server);
  Child server_child{server_pid, Clock::now() + kPatience};
  if (server_pid >= 0 && AwaitAnswer(server_child, server_port, kPatience)) {
    Drain(to_server);
    const pid_t client_pid = Spawn(client);
    Child client_child{client_pid, Clock::now() + kPatience};
    uint16_t client_port = 0;
    std::optional<Clock::time_point> start, game_started;
    while (client_pid >= 0 && client_child.Running() && server_child.Running() &&
           client_child.InTime() && (!game_started || Clock::now() < *game_started + kGameMoment)) {
      if (auto datagram = Receive(to_client, 5)) {
        if (!start) start = Clock::now();
        client_port = datagram->first;
        conversation.from_client.push_back({datagram->second, MillisecondsSince(*start),
                                            static_cast<int>(conversation.from_server.size())});
        SendTo(to_server, server_port, datagram->second);
      }
      while (auto datagram = Receive(to_server, 0)) {
        if (!client_port) continue;
        if (!game_started && IsGameStart(datagram->second)) game_started = Clock::now();
        conversation.from_server.push_back({datagram->second, MillisecondsSince(*start),
                                            static_cast<int>(conversation.from_client.size())});
        SendTo(to_client, client_port, datagram->second);
      }
    }
    client_child.Kill();
  }
  // What they said is all that is wanted of them.
  server_child.Kill();
  close(to_server);
  close(to_client);
  return conversation;
}

}  // namespace tw::mutate
