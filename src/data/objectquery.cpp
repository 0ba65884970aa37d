#include "objectquery.h"

#include <QSet>

namespace {

// The result's columns without those named in `hidden` and without those a later column repeats.
class HidingCursor final : public sql::Cursor {
public:
    HidingCursor(sql::Cursor &in, QSet<QString> hidden) : in_(in) {
        for (int c = in.columnCount() - 1; c >= 0; --c) {
            const QString name = in.columnName(c).toLower();
            if (hidden.contains(name))
                continue;
            hidden.insert(name);
            shown_.insert(shown_.begin(), c);
        }
    }
    bool hidesAny() const { return int(shown_.size()) != in_.columnCount(); }
    int columnCount() const override { return int(shown_.size()); }
    QString columnName(int c) const override { return in_.columnName(at(c)); }
    sql::ColumnType columnType(int c) const override { return in_.columnType(at(c)); }
    bool next() override { return in_.next(); }
    bool isNull(int c) const override { return in_.isNull(at(c)); }
    sql::ColumnType valueType(int c) const override { return in_.valueType(at(c)); }
    int64_t intValue(int c) const override { return in_.intValue(at(c)); }
    double floatValue(int c) const override { return in_.floatValue(at(c)); }
    std::string_view textValue(int c) const override { return in_.textValue(at(c)); }

private:
    int at(int c) const { return shown_[size_t(c)]; }
    sql::Cursor &in_;
    std::vector<int> shown_;
};

} // namespace

void ObjectQuery::loadRows() {
    QSet<QString> derived;
    for (int i = 0; i < fieldCount(); ++i)
        if (field(i).kind() != dataset::FieldKind::Data)
            derived.insert(field(i).name().toLower());
    auto cursor = database().query(sql().toStdString(), params());
    HidingCursor hiding(*cursor, derived);
    if (hiding.hidesAny())
        appendFrom(hiding);
    else
        appendFrom(*cursor);
}
