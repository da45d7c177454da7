#include "hosts/sdl/cups_printing.h"
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Runs argv[0] from the PATH with the arguments as given; its standard
// output goes to out (when wanted), standard error is dropped. The exit
// status, or -1 when it could not run. Everything the child needs is built
// before the call: after a fork the other threads' locks (SDL has some)
// may be held, and the child must not allocate.
int run_program(const std::vector<std::string> &args, std::string *out)
{
    std::vector<char *> argv;
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    int pipe_fd[2] = {-1, -1};
    if (out && pipe2(pipe_fd, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t acts;
    posix_spawn_file_actions_init(&acts);
    posix_spawn_file_actions_addopen(&acts, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acts, 2, "/dev/null", O_WRONLY, 0);
    if (out)
        posix_spawn_file_actions_adddup2(&acts, pipe_fd[1], 1);
    else
        posix_spawn_file_actions_addopen(&acts, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int e = posix_spawnp(&pid, argv[0], &acts, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acts);
    if (out) {
        close(pipe_fd[1]);
        if (e == 0) {
            char buf[4096];
            for (;;) {
                const ssize_t n = read(pipe_fd[0], buf, sizeof buf);
                if (n > 0)
                    out->append(buf, std::size_t(n));
                else if (n == 0 || errno != EINTR)
                    break;
            }
        }
        close(pipe_fd[0]);
    }
    if (e != 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A PDF in a temporary file, sent to the printer when the job closes.
class Cups_job : public Print_sink {
public:
    Cups_job(Print_sink *pdf, std::string printer, std::filesystem::path file)
        : pdf(pdf), printer(std::move(printer)), file(std::move(file))
    {
    }
    ~Cups_job() override
    {
        std::error_code ec;
        std::filesystem::remove_all(file.parent_path(), ec);
    }
    q_ui16 dpi() const override { return pdf->dpi(); }
    q_ui32 page_width() const override { return pdf->page_width(); }
    q_ui32 page_height() const override { return pdf->page_height(); }
    void line(q_si32 x1, q_si32 y1, q_si32 x2, q_si32 y2) override { pdf->line(x1, y1, x2, y2); }
    void pixel(q_si32 x, q_si32 y, q_ui32 rgb) override { pdf->pixel(x, y, rgb); }
    void next_page() override { pdf->next_page(); }
    bool close() override
    {
        if (!pdf->close()) {
            why = pdf->failure();
            return false;
        }
        if (run_program({"lp", "-d", printer, "-t", "Tamo_print", file.string()}, nullptr) == 0) return true;
        why = "lp refused the job";
        return false;
    }
    std::string destination() const override { return "the queue " + printer; }
    std::string failure() const override { return why; }

private:
    std::unique_ptr<Print_sink> pdf;
    std::string printer;
    std::filesystem::path file;
    std::string why;  // of a failed close
};
}  // namespace

std::vector<std::string> cups_printers()
{
    std::string text;
    std::vector<std::string> names;
    if (run_program({"lpstat", "-e"}, &text) != 0) return names;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t e = text.find('\n', i);
        if (e == std::string::npos) e = text.size();
        const std::string name = text.substr(i, e - i);
        // A queue name has no blanks; anything else is a message, not a name.
        if (!name.empty() && name.find_first_of(" \t\r") == std::string::npos) names.push_back(name);
        i = e + 1;
    }
    return names;
}

Print_sink *open_cups_job(const std::string &printer, const char *doc_name, q_ui16 dpi, Pdf_opener open_pdf)
{
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    // A directory of its own (mode 0700, a name nobody could guess or
    // plant a link under) holds the job's file.
    std::string dir = (tmp / "tamo_print_XXXXXX").string();
    if (!mkdtemp(dir.data())) return nullptr;
    const std::filesystem::path file = std::filesystem::path(dir) / "job.pdf";
    Print_sink *pdf = open_pdf(file.string(), doc_name, dpi);
    if (!pdf) {
        std::filesystem::remove_all(dir, ec);
        return nullptr;
    }
    return new Cups_job(pdf, printer, file);
}
