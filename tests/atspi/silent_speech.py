"""A speech server for Orca that speaks nothing and logs, in Orca's debug log, when speech is
cut off: Orca logs every text it speaks ("SPEECH OUTPUT"), and this adds "SILENT SPEECH:
stop" where Orca stops what it says and "SILENT SPEECH: interrupt" where a new text is to cut
off the one before. With speech switched on, Orca also speaks what it only speaks with speech on
(a web page's live regions, its messages); with no server at all it would try speech-dispatcher.

run_orca.py names it as Orca's speech server factory when asked to.
"""
from orca import debug, speechserver


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "silent speech"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._server = None

    def getInfo(self):
        return ["silent speech", "silent"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if interrupt:
            debug.println(debug.LEVEL_INFO, "SILENT SPEECH: interrupt", True)

    def stop(self):
        debug.println(debug.LEVEL_INFO, "SILENT SPEECH: stop", True)
