// SPDX-License-Identifier: MIT
// Servers and disks at their worst: nothing crashes, nothing is opened, no installer appears, and one text
// says what was wrong.
#include "updatetest.h"

#include <updater/updater.h>

#include <csignal>
#include <sys/resource.h>

namespace {

/// What was logged while it lives.
class Log
{
public:
    Log()
    {
        s_text.clear();
        m_pOld = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &strText) { s_text += strText; });
    }
    ~Log() { qInstallMessageHandler(m_pOld); }

    static inline QString s_text;

private:
    QtMessageHandler m_pOld;
};

/// All servers there are; "localhost" of the third is not believed.
struct Net
{
    TestCertificate believed;
    TestCertificate unknown;
    TestServer plain;
    TestServer secure {&believed};
    TestServer untrusted {&unknown};
};

QByteArray headers(const QByteArray &status, const QByteArray &lines = {})
{
    return "HTTP/1.1 " + status + "\r\n" + lines + "\r\n";
}

} // namespace

class tst_UpdateFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        m_net.believed.trust();
        QVERIFY(!m_net.believed.certificate.isNull());
    }

    // What one server answers, and what a check and a download say to it.
    void serverAnswers_data()
    {
        const auto row = columns<QByteArray, bool, QString, QString>("raw", "hangs", "check", "download");
        const QByteArray body = feed("9", "http://k.example/x");
        const QByteArray length = "Content-Length: ";
        const QByteArray cut = headers("200 OK", length + "5000\r\n") + body;
        row("silence", "", true, "no answer within 0.1 seconds", "4");
        row("end of the connection", "", false, "", "2");
        row("half a status line and silence", "HTTP/1.", true, "no answer within", "4");
        row("headers without an end", "HTTP/1.1 200 OK\r\nA: " + QByteArray(1 << 18, 'a'), true,
            "no answer within", "4");
        row("less than announced", cut, false, "", "2");
        row("less than announced and silence", cut, true, "no answer within", "4");
        row("a chunk that is cut", headers("200 OK", "Transfer-Encoding: chunked\r\n") + "fff\r\n" + body,
            false, "", "2");
        row("an empty body", headers("200 OK"), false, "is not a valid feed", "x\" is empty");
        row("a part that nobody asked for", headers("206 Partial Content", length + "2\r\n") + "{}", false,
            "is not a valid feed", "status 206");
        row("a page of its own for 404", headers("404 Not Found", length + "4\r\n") + "gone", false,
            "Not Found", "203");
        row("a page of 3 megabytes for 404",
            headers("404 Not Found", length + "3145728\r\n") + QByteArray(3 << 20, 'p'), false, "larger than",
            "status 404");
        row("410 in too many words", headers("410 Gone " + QByteArray(9000, 'g'), length + "0\r\n"), false,
            "Gone", "207");
        row("a redirect to nowhere", headers("302 Found", length + "0\r\n"), false, "", "301");
        row("a redirect to itself", headers("302 Found", "Location: /?secret\r\n" + length + "0\r\n"), false,
            "more than 10 redirects", "more than 10 redirects");
        row("a redirect to a file",
            headers("302 Found", "Location: file://secret:secret@h/x?secret\r\n" + length + "0\r\n"), false,
            "no address of the web", "301");
        row("a redirect to a closed port",
            headers("302 Found", "Location: http://127.0.0.1:1/\r\n" + length + "0\r\n"), false,
            "Connection refused", "1");
    }

    void serverAnswers()
    {
        QFETCH(const QByteArray, raw);
        QFETCH(const bool, hangs);
        QFETCH(const QString, check);
        QFETCH(const QString, download);
        m_net.plain.on("/?secret", [&](QTcpSocket *pSocket) {
            pSocket->write(raw);
            if (!hangs)
                pSocket->disconnectFromHost();
        });
        const QString strUrl = m_net.plain.url("/?secret").replace("//", "//secret:secret@");
        m_nTimeoutMs = hangs ? 100 : 10000;
        checkSays(strUrl, check);
        downloadSays(strUrl, download);
    }

    void checkStopsAtAFeedWithoutEnd()
    {
        m_net.plain.on("/", [](QTcpSocket *pSocket) {
            pSocket->write(headers("200 OK"));
            const auto more = [pSocket] { pSocket->write(QByteArray(65536, ' ')); };
            QObject::connect(pSocket, &QTcpSocket::bytesWritten, pSocket, more);
            more();
        });
        checkSays(m_net.plain.url("/"), "larger than 1048576 bytes");
        m_net.plain.body("/", QByteArray(20 << 20, ' '));
        checkSays(m_net.plain.url("/"), "larger than 16777216 bytes", true);
    }

    void checkRefusesUnknownServers()
    {
        m_net.untrusted.body("/", feed("9", QString()));
        checkSays(m_net.untrusted.url("/"), "Cannot reach");
        m_net.secure.redirect("/", m_net.plain.url("/"));
        checkSays(m_net.secure.url("/"), "a redirect from a secure address");
    }

    void downloadRefusesPlaces_data()
    {
        const auto row = columns<QString, QString>("url", "text");
        row("another protocol", "ftp://secret:secret@k.example/x?secret", "no address of the web");
        row("a closed port", "http://secret:secret@127.0.0.1:1/x?secret", "1");
        row("a certificate that nobody knows", m_net.untrusted.url("/"), "6");
        m_net.secure.redirect("/", m_net.plain.url("/?secret"));
        row("a secure redirect to a plain server", m_net.secure.url("/"), "a redirect from a secure address");
    }

    void downloadRefusesPlaces()
    {
        QFETCH(const QString, url);
        QFETCH(const QString, text);
        downloadSays(url, text);
    }

    // What is done to the disk before a download and in the middle of it, and what it says then.
    void diskFails_data()
    {
        using Fault = std::function<void()>;
        const auto row = columns<Fault, Fault, QString>("before", "within", "text");
        const Fault nothing = [] {};
        const auto folder = [] { return Downloader::downloadFolder(); };
        row(
            "full while writing", [] { limitFiles(50000); }, nothing, "Downloads/x.part\": File too large");
        row(
            "the folder cannot be made", [=] { QFile(folder().chopped(1)).open(QIODevice::WriteOnly); },
            nothing, "the folder");
        row(
            "the folder vanishes", nothing, [=] { QDir(folder()).removeRecursively(); },
            "x.part\": No such file or directory");
        row(
            "another program writes to the part", nothing, [] { TestHome::write("x.part", "evil"); },
            "another program has changed it");
        row(
            "a folder has the name of the part", [=] { QDir().mkpath(folder() + "x.part/within"); }, nothing,
            "Cannot replace ");
    }

    void diskFails()
    {
        QFETCH(const std::function<void()>, before);
        QFETCH(const std::function<void()>, within);
        QFETCH(const QString, text);
        Download download(headers("200 OK", "Content-Length: 200000\r\n") + QByteArray(100000, 'a'));
        const BoxAnswers boxes({});
        expectWarning("No update: ");
        before();
        download.start();
        QTRY_VERIFY(download.home.content("x.part").size() == 100000 || !boxes.boxes.isEmpty());
        within();
        if (download.pSocket)
            download.pSocket->write(QByteArray(100000, 'b'));
        QTRY_COMPARE(boxes.boxes.size(), 1);
        limitFiles(RLIM_INFINITY);
        QVERIFY2(boxes.texts().first().contains(text), qPrintable(boxes.texts().first()));
        QVERIFY(!download.downloader.isVisible() && download.home.opened.isEmpty());
    }

    void whatCannotMakeWayStays_data()
    {
        const auto row = columns<QString, bool>("noFolder", "isFolder");
        row("a file without a place for a trash", "/share", false);
        row("a file without a trash to go to", "/share/Trash", false);
        row("a folder", "/share", true);
    }

    void whatCannotMakeWayStays()
    {
        QFETCH(const QString, noFolder);
        QFETCH(const bool, isFolder);
        Download download(TestServer::ok("new"));
        download.home.write("x (2).run", "older");
        QDir().mkpath(QFileInfo(QDir::homePath() + noFolder).path());
        QVERIFY(QFile(QDir::homePath() + noFolder).open(QIODevice::WriteOnly));
        const QString strFile = Downloader::downloadFolder() + "x.run";
        QVERIFY(isFolder ? QDir().mkpath(strFile) : QFile::copy(strFile.chopped(4) + " (2).run", strFile));
        download.downloader.setFileName("x.run");
        download.downloader.setUseCustomInstallProcedures(true);
        const BoxAnswers boxes({});
        download.start();
        QTRY_COMPARE(download.downloaded.size(), 1);
        QCOMPARE(download.downloaded.at(0).at(1).toString(), strFile.chopped(4) + " (3).run");
        QCOMPARE(download.home.downloads(), (QStringList {"x (2).run", "x (3).run", "x.run"}));
        QCOMPARE(download.home.content("x (3).run"), QByteArray("new"));
    }

private:
    // Ends in one signal, with the reason at hand; nothing is shown or opened.
    void checkSays(const QString &strUrl, const QString &strWanted, bool bCustom = false)
    {
        TestHome home;
        Updater updater;
        updater.setUrl(strUrl);
        updater.setModuleVersion("1");
        updater.setUseCustomAppcast(bCustom);
        const Log log;
        shortenTimeout(&updater);
        const BoxAnswers boxes({});
        const OfferAnswers offers("m_pBtnUpdate");
        const QSignalSpy finished(&updater, &Updater::checkingFinished);
        updater.checkForUpdates(false);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QVERIFY(!updater.updateAvailable());
        QVERIFY2(updater.lastError().contains(strWanted), qPrintable(updater.lastError()));
        QVERIFY(!updater.lastError().isEmpty() && updater.lastError().size() < 1000);
        const QString strTold = updater.lastError() + Log::s_text;
        QVERIFY2(
            strTold.contains("No updates available.") && !strTold.contains("secret"), qPrintable(strTold));
        QVERIFY(boxes.boxes.isEmpty() && offers.headings.isEmpty() && home.opened.isEmpty());
    }

    // Ends in one box; at most the partial file is left. A text without letters is the code of the error.
    void downloadSays(const QString &strUrl, const QString &strWanted)
    {
        Download download;
        shortenTimeout(&download.downloader);
        const Log log;
        const BoxAnswers boxes({});
        download.downloader.startDownload(QUrl(strUrl));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, 10000);
        const QString strText = boxes.texts().first();
        const bool bCode = !strWanted.isEmpty() && strWanted.at(0).isDigit();
        QVERIFY2(bCode ? strText == QStringLiteral("Cannot download update: %1.").arg(strWanted)
                       : strText.contains(strWanted),
            qPrintable(strText));
        const QString strTold = strText + Log::s_text;
        QVERIFY2(Log::s_text.contains("No update: ") && !strTold.contains("secret"), qPrintable(strTold));
        QVERIFY(!download.downloader.isVisible() && download.downloaded.isEmpty());
        QVERIFY(download.home.downloads().isEmpty() || download.home.downloads() == QStringList("x.part"));
        QVERIFY(download.home.opened.isEmpty());
    }

    void shortenTimeout(const QObject *pOwner) const
    {
        auto *pManager = pOwner->findChild<QNetworkAccessManager *>();
        QCOMPARE(pManager->transferTimeout(), 30000);
        pManager->setTransferTimeout(m_nTimeoutMs);
    }

    static void limitFiles(rlim_t nBytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = nBytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }

    Net m_net;
    int m_nTimeoutMs = 10000;
};

QTEST_MAIN(tst_UpdateFaults)
#include "tst_updatefaults.moc"
