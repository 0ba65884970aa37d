#include "pageframe.h"

namespace pageframe {

report::Layout build(const Frame &frame, dataset::DataSet &, dataset::DataSet *rows) {
    report::Layout l;
    l.name = frame.layoutName;
    l.detail.data = rows;
    return l;
}

bool loadLogo(report::Layout &, const QString &) { return false; }

} // namespace pageframe
