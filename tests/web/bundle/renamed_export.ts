export function joined(text: string): string {
    return `${text} and run`;
}
