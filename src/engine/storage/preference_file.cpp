/*
 * Keeps pairs of key and value in one SQLite table. The constructor opens the database, prepares
 * the table and checks the file; `ReadAll` then fetches the rows, and `Write` stores or deletes
 * the changed keys in one transaction. `Statement` owns a prepared statement, and `Check` turns
 * error codes into exceptions. `Corrupt` is told apart from other errors so that a caller can
 * replace the file.
 */
#include "engine/storage/preference_file.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <climits>

namespace engine {
namespace {

/// Answers whether the call gave a row.
bool Check(sqlite3* database, int code) {
    if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW) return code == SQLITE_ROW;
    // Our statements are fixed, so a plain error means that the table is not the one we made.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) {
        throw PreferenceFile::Corrupt(sqlite3_errmsg(database));
    }
    throw std::runtime_error(sqlite3_errmsg(database));
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : m_database(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &m_statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_statement); }

    template <class... Values>
    void Run(const Values&... values) {
        // The fold binds from left to right, so the first value goes to placeholder 1. The reset
        // at the end lets the statement take new values for the next key.
        int position = 0;
        (Check(m_database, Bind(++position, values)), ...);
        NextRow();
        sqlite3_reset(m_statement);
    }

    bool NextRow() { return Check(m_database, sqlite3_step(m_statement)); }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        // The byte count keeps text whole that has a zero byte in it.
        return text ? std::string(text, sqlite3_column_bytes(m_statement, column)) : std::string();
    }

    std::optional<PreferenceValue> Value(int column) const {
        switch (sqlite3_column_type(m_statement, column)) {
            case SQLITE_INTEGER:
                // SQLite integers have 64 bits: 3000000000 reads as 2147483647 rather than
                // wrapping round.
                return static_cast<int>(
                    std::clamp<sqlite3_int64>(sqlite3_column_int64(m_statement, column), INT_MIN, INT_MAX));
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(m_statement, column));
            case SQLITE_TEXT: return Text(column);
            default: return std::nullopt;
        }
    }

private:
    int Bind(int position, int value) { return sqlite3_bind_int(m_statement, position, value); }
    int Bind(int position, float value) { return sqlite3_bind_double(m_statement, position, value); }
    int Bind(int position, const std::string& text) {
        // `SQLITE_STATIC` makes no copy, so the text must live until the step, as the arguments of
        // `Run` do.
        return sqlite3_bind_text64(m_statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* m_database;
    sqlite3_stmt* m_statement = nullptr;
};

}  // namespace

PreferenceFile::PreferenceFile(const std::string& path) : m_database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int code = sqlite3_open(path.c_str(), &database);
    // A failed open can still give a handle, which holds the message and must be closed, so it is
    // owned before the check.
    m_database.reset(database);
    Check(database, code);
    // SQLite falls back to reading when it may not write; this finds out now instead of at the
    // first commit.
    if (sqlite3_db_readonly(database, "main") == 1) throw std::runtime_error("the file is read-only");

    // With a write-ahead log a commit stays whole without waiting for the disk, which would cost a frame.
    Execute(database,
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");

    Statement check(database, "PRAGMA integrity_check(1)");
    if (check.NextRow() && check.Text(0) != "ok") throw Corrupt("it fails the integrity check");
}

PreferenceFile::Values PreferenceFile::ReadAll() {
    Values values;
    Statement rows(m_database.get(), "SELECT key, value FROM preferences");
    while (rows.NextRow()) {
        // A null or a blob has no type here, and its row is left out.
        if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
    }
    return values;
}

void PreferenceFile::Write(const Values& values, const Keys& changed) {
    sqlite3* database = m_database.get();
    try {
        // Takes the write lock at the start, so a rival writer shows before anything is changed.
        Execute(database, "BEGIN IMMEDIATE");
        Statement store(database, "INSERT OR REPLACE INTO preferences(key, value) VALUES (?, ?)");
        Statement remove(database, "DELETE FROM preferences WHERE key = ?");
        for (const std::string& key : changed) {
            if (const auto found = values.find(key); found != values.end()) {
                std::visit([&](const auto& value) { store.Run(key, value); }, found->second);
            } else {
                // A changed key without a value was deleted.
                remove.Run(key);
            }
        }
        Execute(database, "COMMIT");
    } catch (const std::runtime_error&) {
        // Called directly, since a failed rollback, as when `BEGIN` itself failed, must not
        // replace the first error.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace engine
