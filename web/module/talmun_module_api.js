// The page's interface to the module (talmun-module.d.ts), over the plain calls of
// talmun_module.cpp. This runs inside the module's factory, beside the calls, UTF8ToString and
// the lists of calls talmunSessionCalls and talmunModuleCalls that
// talmun-module-declaration prints from module_calls.h before this script. A call returns its outcome; its reply (a
// JSON text, or a failure's message) then waits in the module's memory until the next call.
(function () {
    // The error thrown for each outcome other than success, in the order of CallOutcome in
    // web_module.h.
    var failures = [null, Error, RangeError];

    // The errors of refusals, told apart from anything else a call throws (an abort of the
    // module, a fault of its memory).
    const refusals = new WeakSet();

    function checked(outcome) {
        if (outcome === 0) return;
        const refusal = new failures[outcome](UTF8ToString(_talmun_reply()));
        refusals.add(refusal);
        throw refusal;
    }

    function parsed(outcome) {
        checked(outcome);
        return JSON.parse(UTF8ToString(_talmun_reply()));
    }

    // How each argument reaches the C function (module_calls.h): a number as it is; a
    // language tag copied onto the module's stack, which is given back after the call
    // (undefined, where the tag may be left out, a null pointer: the call's default); a text
    // of any length put where the call reads it (talmun_input), taking no argument.
    const passings = {
        number: (value) => value,
        tag: (value) => allocateUTF8OnStack(String(value)),
        optionalTag: (value) => (value === undefined ? 0 : allocateUTF8OnStack(String(value))),
        optionalNumber: (value) => (value === undefined ? NaN : value),
        optionalFlag: (value) => (value ? 1 : 0),
        // A text that may be left out: put where the call reads it, then whether it is there.
        optionalInput: (value) => {
            if (value === undefined) return 0;
            passings.input(value);
            return 1;
        },
        input: (value) => {
            // The bytes of a file go over as they are. Room first: making it may grow the
            // memory, which gives HEAPU8 a new view.
            if (value instanceof Uint8Array) {
                const room = _talmun_input(value.length);
                HEAPU8.set(value, room);
                return undefined;
            }
            const string = String(value);
            const size = lengthBytesUTF8(string);
            stringToUTF8(string, _talmun_input(size), size + 1);
            return undefined;
        },
    };

    // What becomes of each C function's outcome.
    const results = {
        nothing: checked,
        reply: parsed,
        number: (outcome) => outcome,
    };

    // The function for one entry of the generated lists of calls: `leading` gives the
    // arguments that come first (a session's handle).
    function bind([name, call, passing, result], leading) {
        const finish = results[result];
        return {
            [name](...values) {
                const first = leading(this);
                const top = stackSave();
                try {
                    const args = [...first];
                    passing.forEach((how, i) => {
                        const argument = passings[how](values[i]);
                        if (argument !== undefined) args.push(argument);
                    });
                    return finish(call(...args));
                } finally {
                    stackRestore(top);
                }
            },
        }[name];
    }

    // A class over a C++ object behind a handle, with the calls of its generated list. The
    // object lives until delete(); after that every call fails rather than reach freed memory.
    function handled(name, what, make, free, calls) {
        const Class = {
            [name]: class {
                constructor() {
                    this.handle = make();
                }
                delete() {
                    free(this.live());
                    this.handle = 0;
                }
                live() {
                    if (this.handle === 0) throw new Error("the " + what + " is deleted");
                    return this.handle;
                }
            },
        }[name];
        for (const entry of calls) Class.prototype[entry[0]] = bind(entry, (self) => [self.live()]);
        return Class;
    }

    // A training session over the device, behind one page.
    Module["Session"] = handled(
        "Session",
        "session",
        _talmun_session_new,
        _talmun_session_delete,
        talmunSessionCalls,
    );
    for (const entry of talmunModuleCalls) Module[entry[0]] = bind(entry, () => []);
    Module["isRefusal"] = (error) => refusals.has(error);
})();
