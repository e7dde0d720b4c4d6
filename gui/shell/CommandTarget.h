#pragma once
// A window that answers commands by id. The frame asks the active diet window first, then itself;
// the first that handles a command decides whether it is enabled, checked or retitled and runs it.
#include <QString>

#include <optional>

namespace zel {

struct CCommandState {
    bool enabled = false;
    bool checked = false;
    std::optional<QString> text; // a new menu text, when the item is retitled
};

class ICommandTarget {
public:
    virtual ~ICommandTarget() = default;
    virtual bool HandlesCommand(int id) const = 0;
    virtual CCommandState QueryCommand(int id) const = 0;
    virtual void OnCommand(int id) = 0;
};

} // namespace zel
