#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace quorvex {

// Both addresses derive from the maker's host, fixed at build time (QUORVEX_MAKER_HOST).
// Plain http on the default port: the published files are served that way.
QByteArray updateFileUrl();
QByteArray makerPageUrl();

// The same for any host, which may carry a ":port" (tests point these at a local server).
QByteArray updateFileUrl(QByteArrayView host);
QByteArray makerPageUrl(QByteArrayView host);

} // namespace quorvex
