// A copy of the session's recording in the page, kept up after every event that completed, so
// that a failure of the module, which leaves its memory unreadable, loses none of it. The
// module hands over only what the copy lacks; the page joins the bytes and words nothing.

import type { Session } from "../../module/talmun-module.js";

export class RecordingCopy {
    // Which recording the copy holds, and its length in the module's bytes; none yet.
    private recording = -1;
    private end = 0;
    private copied = "";

    // After an event: what the recording gained, or all of a new one.
    follow(session: Session): void {
        const tail = session.recordingSince(this.recording, this.end);
        this.copied = tail.from === 0 ? tail.text : this.copied + tail.text;
        this.recording = tail.recording;
        this.end = tail.end;
    }

    get text(): string {
        return this.copied;
    }
}
