// Errors of bad input: a script, a panel configuration, a module or an argument that
// cannot be used. panelhost reports them with exit status 2.
#pragma once

#include <stdexcept>
#include <string>

namespace acpx::host {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An error at a line of an input file; what() is "file:line: message".
class FileError : public Error {
public:
    FileError(std::string file, int line, const std::string& message)
        : Error(file + ":" + std::to_string(line) + ": " + message), file_(std::move(file)), line_(line) {}
    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
};

}  // namespace acpx::host
