#include "updateaddress.h"

#include "buildconfig.h"

namespace quorvex {

namespace {

QByteArray siteRoot(QByteArrayView host)
{
    return "http://" + host.toByteArray() + '/';
}

} // namespace

QByteArray updateFileUrl(QByteArrayView host)
{
    return siteRoot(host) + "_appsUpdateData/quorvex.txt";
}

QByteArray makerPageUrl(QByteArrayView host)
{
    return siteRoot(host);
}

QByteArray updateFileUrl()
{
    return updateFileUrl(QUORVEX_MAKER_HOST);
}

QByteArray makerPageUrl()
{
    return makerPageUrl(QUORVEX_MAKER_HOST);
}

} // namespace quorvex
