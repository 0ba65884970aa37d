// The PostgreSQL driver, on libpq. (Being written.)
#include "connection.h"
namespace sql {
std::unique_ptr<Connection> openPostgres(const ServerSettings &) { throw Error("PostgreSQL driver not built yet"); }
std::unique_ptr<Connection> openPostgresFromEnvironment() { throw Error("PostgreSQL driver not built yet"); }
}
