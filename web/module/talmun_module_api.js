// The page's interface to the simulator (talmun-module.d.ts), over the plain calls of
// talmun_module.cpp. This runs inside the module's factory, beside the calls and
// UTF8ToString. A call returns its outcome; its reply (a JSON text, or a failure's message)
// then waits in the module's memory until the next call.
(function () {
    // The error thrown for each outcome other than success, in the order of Outcome in
    // talmun_module.cpp.
    var failures = [null, Error, RangeError];

    function checked(outcome) {
        if (outcome !== 0) throw new failures[outcome](UTF8ToString(_talmun_reply()));
    }

    function parsed(outcome) {
        checked(outcome);
        return JSON.parse(UTF8ToString(_talmun_reply()));
    }

    // Calls `call` with a copy of `text` in the module's memory, on its stack, which is given
    // back afterwards; undefined hands over a null pointer (the call's default).
    function withText(text, call) {
        if (text === undefined) return call(0);
        var top = stackSave();
        try {
            return call(allocateUTF8OnStack(String(text)));
        } finally {
            stackRestore(top);
        }
    }

    // Puts a copy of `text` where the next call reads it, in the module's memory, which holds
    // a text of any length; returns `call`'s outcome. The bytes of a file (a Uint8Array) go
    // over as they are, so that the module's reader alone decides what they say.
    function withInput(text, call) {
        if (text instanceof Uint8Array) {
            // Room first: making it may grow the memory, which gives HEAPU8 a new view.
            const room = _talmun_input(text.length);
            HEAPU8.set(text, room);
            return call();
        }
        const string = String(text);
        const size = lengthBytesUTF8(string);
        stringToUTF8(string, _talmun_input(size), size + 1);
        return call();
    }

    // The simulated device behind one window. Its C++ object lives until delete(); after that
    // every call fails rather than reach freed memory.
    class Simulator {
        constructor() {
            this.handle = _talmun_simulator_new();
        }
        create(sliderPosition) {
            checked(_talmun_create(this.live(), sliderPosition));
        }
        restore(code) {
            const handle = this.live();
            checked(withInput(code, () => _talmun_restore(handle)));
        }
        session() {
            return parsed(_talmun_session(this.live()));
        }
        check(exercise) {
            const handle = this.live();
            return parsed(withInput(exercise, () => _talmun_check(handle)));
        }
        slider(position) {
            checked(_talmun_slider(this.live(), position));
        }
        back() {
            checked(_talmun_back(this.live()));
        }
        fwd() {
            checked(_talmun_fwd(this.live()));
        }
        both() {
            checked(_talmun_both(this.live()));
        }
        unit() {
            checked(_talmun_unit(this.live()));
        }
        setLanguage(tag) {
            const handle = this.live();
            checked(withText(String(tag), (text) => _talmun_set_language(handle, text)));
        }
        menu() {
            return parsed(_talmun_menu(this.live()));
        }
        panel() {
            return parsed(_talmun_panel(this.live()));
        }
        outputs() {
            return parsed(_talmun_outputs(this.live()));
        }
        delete() {
            _talmun_simulator_delete(this.live());
            this.handle = 0;
        }
        live() {
            if (this.handle === 0) throw new Error("the simulator is deleted");
            return this.handle;
        }
    }

    Module["Simulator"] = Simulator;
    Module["readScript"] = (text) => parsed(withInput(text, _talmun_read_script));
    Module["exercise"] = (text) => parsed(withInput(text, _talmun_exercise));
    Module["exercises"] = () => parsed(_talmun_exercises());
    Module["window"] = () => parsed(_talmun_window());
    Module["controls"] = (language) => parsed(withText(language, _talmun_controls));
    Module["faceTexts"] = (language) => parsed(withText(language, _talmun_face_texts));
    Module["pluralForm"] = (language, count) =>
        parsed(withText(language, (tag) => _talmun_plural_form(tag, count)));
    Module["languages"] = () => parsed(_talmun_languages());
    Module["displaySettings"] = () => parsed(_talmun_display_settings());
    Module["sliderSettings"] = () => parsed(_talmun_slider_settings());
    Module["sliderKeys"] = () => parsed(_talmun_slider_keys());
    Module["shortcuts"] = () => parsed(_talmun_shortcuts());
    Module["look"] = () => parsed(_talmun_look());
    Module["pictureScale"] = (devicePixelRatio) => _talmun_picture_scale(devicePixelRatio);
    Module["ledColors"] = () => parsed(_talmun_led_colors());
    Module["ledSheet"] = () => parsed(_talmun_led_sheet());
    Module["displayGeometry"] = (width, height) => parsed(_talmun_display_geometry(width, height));
})();
