#pragma once
// A minimal JSON writer: enough for zel-cli's objects, arrays, strings and numbers.
#include "core/common/Text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zel::cli {

class JsonWriter {
public:
    JsonWriter& BeginObject() {
        Separate();
        m_out += '{';
        m_first.push_back(true);
        return *this;
    }
    JsonWriter& EndObject() {
        m_out += '}';
        m_first.pop_back();
        return *this;
    }
    JsonWriter& BeginArray() {
        Separate();
        m_out += '[';
        m_first.push_back(true);
        return *this;
    }
    JsonWriter& EndArray() {
        m_out += ']';
        m_first.pop_back();
        return *this;
    }
    JsonWriter& Key(std::string_view key) {
        Separate();
        AppendString(key);
        m_out += ':';
        m_afterKey = true;
        return *this;
    }
    JsonWriter& String(std::string_view s) {
        Separate();
        AppendString(s);
        return *this;
    }
    JsonWriter& Int(long long v) {
        Separate();
        m_out += std::to_string(v);
        return *this;
    }
    JsonWriter& Number(double v) {
        Separate();
        if (!std::isfinite(v)) {
            m_out += "null";
        } else {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.9g", v);
            m_out += buf;
        }
        return *this;
    }
    JsonWriter& Bool(bool b) {
        Separate();
        m_out += b ? "true" : "false";
        return *this;
    }
    JsonWriter& Null() {
        Separate();
        m_out += "null";
        return *this;
    }
    template <typename T> JsonWriter& IntArray(const T& values, int count) {
        BeginArray();
        for (int i = 0; i < count; ++i)
            Int(static_cast<long long>(values[i]));
        return EndArray();
    }
    const std::string& Text() const { return m_out; }

private:
    void Separate() {
        if (m_afterKey) {
            m_afterKey = false;
            return;
        }
        if (!m_first.empty()) {
            if (!m_first.back())
                m_out += ',';
            m_first.back() = false;
        }
    }
    // Strings are the program's text: UTF-8, with stray bytes of older files read as Latin-1.
    void AppendString(std::string_view raw) {
        const std::string s = TextFromFileBytes(raw);
        m_out += '"';
        for (unsigned char c : s) {
            switch (c) {
            case '"':
                m_out += "\\\"";
                break;
            case '\\':
                m_out += "\\\\";
                break;
            case '\n':
                m_out += "\\n";
                break;
            case '\r':
                m_out += "\\r";
                break;
            case '\t':
                m_out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    m_out += buf;
                } else {
                    m_out += static_cast<char>(c);
                }
            }
        }
        m_out += '"';
    }

    std::string m_out;
    std::vector<bool> m_first;
    bool m_afterKey = false;
};

} // namespace zel::cli
