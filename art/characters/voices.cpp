/*
 * Turns jobs into sound files by running a speech program and then a converter for each, on up to
 * eight threads. RenderOne links the two through a raw file named after the job's path, so jobs in
 * one batch need different paths. RenderVoices shares out the jobs and combines their results.
 */
#include "voices.h"

#include <spawn.h>
#include <sys/wait.h>

#include <QFile>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

extern char** environ;

namespace reviva::chars {
namespace {

bool Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // No shell is involved, so spoken text with spaces or quotes stays one argument.
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool RenderOne(const VoiceJob& job) {
  const std::string raw = (job.path + ".raw.wav").toStdString();
  const std::string out = job.path.toStdString();
  const bool spoke = Run({"espeak-ng", "-v", job.voice.name.toStdString(), "-p", std::to_string(job.voice.pitch), "-s",
                          std::to_string(job.voice.speed), "-w", raw, job.text.toStdString()});
  // -D: no dither, so the same text always gives the same bytes.
  const bool converted = spoke && Run({"sox",     "-D",      "-V1",  raw,    "-r",      "22050",
                                       "-b",      "16",      "-c",   "1",    "-e",      "signed-integer",
                                       out,       "silence", "1",    "0.01", "0.1%",    "reverse",
                                       "silence", "1",       "0.01", "0.1%", "reverse", "norm",
                                       "-4",      "pad",     "0.03", "0.08"});
  QFile::remove(QString::fromStdString(raw));
  if (!converted) std::fprintf(stderr, "voice failed: %s\n", out.c_str());
  return converted;
}

}  // namespace

bool RenderVoices(const std::vector<VoiceJob>& jobs) {
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  // hardware_concurrency may return 0, which still yields one worker.
  const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < workers; ++w)
    pool.emplace_back([&] {
      // The atomic next++ gives each index to one thread; a failure does not stop the remaining
      // jobs.
      for (size_t i = next++; i < jobs.size(); i = next++)
        if (!RenderOne(jobs[i])) ok = false;
    });
  for (auto& t : pool) t.join();
  return ok;
}

}  // namespace reviva::chars
