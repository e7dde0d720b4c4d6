/*
 * An object owns one directory from constructor to destructor, so paths obtained from it lead
 * nowhere once it is gone.
 */
#pragma once
// A fresh folder per test, removed afterwards, so tests never touch the user's files.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace zel::test {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        // Two random numbers in the name make it very unlikely that test programs running at once
        // share a folder.
        m_path = std::filesystem::temp_directory_path() /
                 ("zel-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() {
        // With an error code remove_all reports a failed deletion here instead of throwing, and an
        // exception leaving a destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

    std::filesystem::path Write(std::string_view name, std::string_view text) const {
        auto p = m_path / name;
        // Binary mode keeps line ends as given, and the temporary stream closes at the end of this
        // statement, before the path is returned.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    std::filesystem::path WriteBytes(std::string_view name, const std::vector<unsigned char>& bytes) const {
        auto p = m_path / name;
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return p;
    }
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path m_path;
};

} // namespace zel::test
