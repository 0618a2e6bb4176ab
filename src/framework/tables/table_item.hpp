#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/prelude.hpp"

namespace engine {
class FieldList;
}

namespace game {

/// A row of a table. Rows are shared, and what one holder changes all see. A row class lists its columns in `Fields`.
struct ITableItem {
    virtual ~ITableItem() = default;

    /// 0 for a row that is not looked up by key.
    virtual int Key() const { return 0; }
};

template <class T>
using Rows = std::vector<std::shared_ptr<T>>;

template <class T>
using RowsByKey = std::map<int, std::shared_ptr<T>>;

}  // namespace game
