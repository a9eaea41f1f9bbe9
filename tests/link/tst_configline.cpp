#include <QTest>
class tst_configline : public QObject { Q_OBJECT };
QTEST_APPLESS_MAIN(tst_configline)
#include "tst_configline.moc"
